# Sources of the Selected list's operations, the map dialog and Delete Map.
target_sources(brindlock_maps PRIVATE
    maps/SelectedMaps.cpp maps/SelectedMaps.h
)
target_sources(brindlock_ui PRIVATE
    ui/MainWindowSelectedMaps.cpp
)
