# Tests of the profile area.
brindlock_test(tst_settingsstore tst_SettingsStore.cpp)
brindlock_test(tst_profilestore tst_ProfileStore.cpp)
brindlock_test(tst_parameterhistory tst_ParameterHistory.cpp)
brindlock_test(tst_secretstore tst_SecretStore.cpp)
brindlock_test(tst_mainwindowprofile tst_MainWindowProfile.cpp)
