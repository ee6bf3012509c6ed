# Sources of the scripts area.
target_sources(brindlock_server PRIVATE
    server/ScriptContext.h
    server/BotScripts.cpp server/BotScripts.h
    server/ConfigWriter.cpp server/ConfigWriter.h
)
target_sources(brindlock_ui PRIVATE ui/MainWindowScripts.cpp)
