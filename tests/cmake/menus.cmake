# Tests of the menus area.
brindlock_test(tst_menus tst_Menus.cpp MenuFixture.h)
