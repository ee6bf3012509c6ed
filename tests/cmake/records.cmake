# Tests of the records area.
brindlock_test(tst_maprecordfile tst_MapRecordFile.cpp)
