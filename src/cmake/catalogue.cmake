# Sources of the catalogue area.
target_sources(brindlock_maps PRIVATE
    maps/CatalogueAppender.cpp maps/CatalogueAppender.h
    maps/CatalogueFiles.h
    maps/CatalogueImport.cpp maps/CatalogueImport.h
    maps/MapDefaults.cpp maps/MapDefaults.h
    maps/MapDefaultsApplier.cpp maps/MapDefaultsApplier.h
    maps/MapLists.cpp maps/MapLists.h
    maps/MapListsView.h
    maps/MapNames.h
    maps/MapSearch.cpp maps/MapSearch.h
    maps/MapSearchProgress.h
    maps/PakLister.cpp maps/PakLister.h
    maps/PakListerPool.cpp maps/PakListerPool.h
    maps/PakMemory.cpp maps/PakMemory.h
    maps/TextLineReader.cpp maps/TextLineReader.h
)
target_sources(brindlock_ui PRIVATE
    ui/MainWindowCatalogue.cpp
    ui/MapNameList.cpp ui/MapNameList.h
    ui/MapNameModel.cpp ui/MapNameModel.h
)
