# Sources of the startup area.
target_sources(brindlock_server PRIVATE
    server/GameLocation.cpp server/GameLocation.h
    server/SingleInstance.cpp server/SingleInstance.h
    server/UserFolder.cpp server/UserFolder.h
)
target_sources(brindlock_maps PRIVATE
    maps/CatalogueStartup.cpp maps/CatalogueStartup.h
)

# The program's pictures, built into the windows' library.
qt_add_resources(brindlock_ui brindlock_pictures
    PREFIX /pictures
    BASE ${CMAKE_SOURCE_DIR}/share/pictures
    FILES
        ${CMAKE_SOURCE_DIR}/share/pictures/brindlock.png
        ${CMAKE_SOURCE_DIR}/share/pictures/brindlock-32.png
        ${CMAKE_SOURCE_DIR}/share/pictures/banner.png
        ${CMAKE_SOURCE_DIR}/share/pictures/pathdialog.png
        ${CMAKE_SOURCE_DIR}/share/pictures/preview.png
)

target_sources(brindlock_server PRIVATE
    server/ProgramEnd.cpp server/ProgramEnd.h
)
target_sources(brindlock_ui PRIVATE
    ui/PathDialog.cpp ui/PathDialog.h
    ui/MainWindowStartup.cpp
)
