# Tests of the selectedmaps area.
foreach(t SelectedMaps MapDialog)
    string(TOLOWER tst_${t} target)
    brindlock_test(${target} tst_${t}.cpp SelectedMapsFixture.h CatalogueFixtures.h)
    target_link_libraries(${target} PRIVATE PkgConfig::LIBZIP)
endforeach()
