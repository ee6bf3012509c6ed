# Tests of the startup area.
