# Tests of the records area.
