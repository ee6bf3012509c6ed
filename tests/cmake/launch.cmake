# Tests of the launch area.
brindlock_test(tst_validator tst_Validator.cpp)
brindlock_test(tst_commandline tst_CommandLine.cpp)
brindlock_test(tst_serverstart tst_ServerStart.cpp)
brindlock_test(tst_launchbutton tst_LaunchButton.cpp LaunchFixture.h)
brindlock_test(tst_reallaunch tst_RealLaunch.cpp LaunchFixture.h RealEngine.h)
