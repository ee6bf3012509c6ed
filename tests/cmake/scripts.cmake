# Tests of the scripts area.
