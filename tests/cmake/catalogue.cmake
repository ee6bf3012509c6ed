# Tests of the catalogue area.
foreach(t MapDefaults CatalogueLists CatalogueImport PakLister CatalogueSearch CatalogueWindow)
    string(TOLOWER tst_${t} target)
    brindlock_test(${target} tst_${t}.cpp CatalogueFixtures.h)
    target_link_libraries(${target} PRIVATE PkgConfig::LIBZIP)
endforeach()
brindlock_test(tst_mapnamelist tst_MapNameList.cpp)
