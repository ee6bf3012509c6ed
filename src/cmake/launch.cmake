# Sources of the launch area.
target_sources(brindlock_server PRIVATE
    server/CommandLine.cpp server/CommandLine.h
    server/ServerStart.cpp server/ServerStart.h
    server/Validator.cpp server/Validator.h
)
target_sources(brindlock_ui PRIVATE
    ui/MainWindowLaunch.cpp
)
