# Sources of the window area.
target_sources(brindlock_ui PRIVATE
    ui/TriStateCheckBox.cpp ui/TriStateCheckBox.h
    ui/WindowPlacement.cpp ui/WindowPlacement.h
    ui/MapDialog.cpp ui/MapDialog.h
    ui/MapSearchWindow.cpp ui/MapSearchWindow.h
    ui/SecretWindow.cpp ui/SecretWindow.h
    ui/SingleLineValidator.h
    ui/BusyPointer.h
)
