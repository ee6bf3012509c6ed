# Tests of the scripts area.
brindlock_test(tst_configwriter tst_ConfigWriter.cpp ScriptFixture.h)
