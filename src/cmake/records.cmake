# Sources of the records area.
target_sources(brindlock_server PRIVATE
    server/BotRoster.cpp server/BotRoster.h
)
target_sources(brindlock_ui PRIVATE ui/MainWindowRoster.cpp)
