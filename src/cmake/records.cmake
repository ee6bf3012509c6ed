# Sources of the records area.
target_sources(brindlock_core PRIVATE
    server/BotRoster.cpp server/BotRoster.h
    server/XdgDesktopOpener.cpp server/XdgDesktopOpener.h
)
target_sources(brindlock_ui PRIVATE ui/MainWindowRoster.cpp)
