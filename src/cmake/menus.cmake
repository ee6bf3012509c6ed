# Sources of the menu bar, the page change, the file commands, help and links.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowMenus.cpp
)
