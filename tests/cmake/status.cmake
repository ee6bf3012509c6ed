# Tests of the status area.
brindlock_test(tst_tips tst_Tips.cpp)
brindlock_test(tst_statuswindow tst_StatusWindow.cpp)
