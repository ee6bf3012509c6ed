# Tests of the menus area.
brindlock_test(tst_menus tst_Menus.cpp MenuFixture.h)
brindlock_test(tst_filecommands tst_FileCommands.cpp MenuFixture.h RealEngine.h)
brindlock_test(tst_helplinks tst_HelpLinks.cpp MenuFixture.h)
