# Tests of the catalogue area.
