# Tests of the window area.
brindlock_test(tst_mainwindowlayout tst_MainWindowLayout.cpp)
