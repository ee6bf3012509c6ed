# Sources of the status window and the tips.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowStatus.cpp
)
