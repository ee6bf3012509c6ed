# Tests of the startup area.
brindlock_test(tst_startupfiles tst_StartupFiles.cpp)
add_dependencies(tst_startupfiles brindlock_data)
brindlock_test(tst_startup tst_Startup.cpp)
add_dependencies(tst_startup brindlock_data)
