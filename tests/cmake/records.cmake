# Tests of the records area.
brindlock_test(tst_maprecordfile tst_MapRecordFile.cpp)
brindlock_test(tst_mapnamecheck tst_MapNameCheck.cpp)
brindlock_test(tst_botrosterfile tst_BotRosterFile.cpp)
brindlock_test(tst_xdgdesktopopener tst_XdgDesktopOpener.cpp)
brindlock_test(tst_botroster tst_BotRoster.cpp)
