# Sources of the launch area.
target_sources(brindlock_core PRIVATE
    server/CommandLine.cpp server/CommandLine.h
    server/FolderAccess.cpp server/FolderAccess.h
    server/PosixProcessLauncher.cpp server/PosixProcessLauncher.h
    server/ServerStart.cpp server/ServerStart.h
    server/Validator.cpp server/Validator.h
)
target_sources(brindlock_ui PRIVATE
    ui/MainWindowLaunch.cpp
)
