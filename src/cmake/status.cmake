# Sources of the status window and the tips.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowStatus.cpp
    ui/StatusWindow.cpp ui/StatusWindow.h
    ui/Tips.cpp ui/Tips.h
    ui/TipFilter.cpp ui/TipFilter.h
)
