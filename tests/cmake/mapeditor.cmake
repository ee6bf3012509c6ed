# Tests of the mapeditor area.
brindlock_test(tst_levelpicture tst_LevelPicture.cpp PictureFixtures.h)
target_link_libraries(tst_levelpicture PRIVATE PkgConfig::LIBZIP)
brindlock_test(tst_mapeditor tst_MapEditor.cpp PictureFixtures.h CatalogueFixtures.h)
target_link_libraries(tst_mapeditor PRIVATE PkgConfig::LIBZIP)
