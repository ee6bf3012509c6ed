# Sources of the option interlocks and the input rules.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowOptionRules.cpp
    ui/MainWindowFieldRules.cpp
    ui/FieldRules.cpp
)
