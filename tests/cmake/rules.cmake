# Tests of the rules area.
brindlock_test(tst_optionrules tst_OptionRules.cpp RulesFixture.h)
add_dependencies(tst_optionrules brindlock_data)
brindlock_test(tst_fieldrules tst_FieldRules.cpp RulesFixture.h)
add_dependencies(tst_fieldrules brindlock_data)
