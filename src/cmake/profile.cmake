# Sources of the profile area.
target_sources(brindlock_server PRIVATE
    server/ParameterHistory.cpp server/ParameterHistory.h
    server/ProfileStore.cpp server/ProfileStore.h)
target_sources(brindlock_ui PRIVATE ui/MainWindowProfile.cpp ui/MainWindowSnapshot.cpp)
