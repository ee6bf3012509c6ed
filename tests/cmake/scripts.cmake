# Tests of the scripts area.
brindlock_test(tst_configwriter tst_ConfigWriter.cpp ScriptFixture.h)
brindlock_test(tst_botscripts tst_BotScripts.cpp ScriptFixture.h)
brindlock_test(tst_realserver tst_RealServer.cpp ScriptFixture.h)
brindlock_test(tst_textfilewriter tst_TextFileWriter.cpp ScriptFixture.h)
