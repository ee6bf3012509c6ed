# Tests of the startup area.
brindlock_test(tst_startupfiles tst_StartupFiles.cpp)
add_dependencies(tst_startupfiles brindlock_data)
brindlock_test(tst_startup tst_Startup.cpp)
add_dependencies(tst_startup brindlock_data)
add_test(NAME installed_folder
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/installed_folder
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstalledFolder.cmake)
set_tests_properties(installed_folder PROPERTIES TIMEOUT 120)
brindlock_test_home(installed_folder)
