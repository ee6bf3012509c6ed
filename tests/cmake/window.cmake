# Tests of the window area.
