# Tests of the rules area.
brindlock_test(tst_optionrules tst_OptionRules.cpp RulesFixture.h)
add_dependencies(tst_optionrules brindlock_data)
