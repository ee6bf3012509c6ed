# Sources of the map editor and its level picture.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowMapEditor.cpp
)
