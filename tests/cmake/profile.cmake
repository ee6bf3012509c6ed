# Tests of the profile area.
brindlock_test(tst_settingsstore tst_SettingsStore.cpp)
brindlock_test(tst_profilestore tst_ProfileStore.cpp)
brindlock_test(tst_parameterhistory tst_ParameterHistory.cpp)
# It needs a keyring: a plain ctest starts a throw-away one for it.
brindlock_test(tst_secretstore tst_SecretStore.cpp LAUNCHER ${CMAKE_CURRENT_SOURCE_DIR}/cmake/in-test-session.sh)
brindlock_test(tst_mainwindowprofile tst_MainWindowProfile.cpp)
