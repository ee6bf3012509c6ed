# Tests of the mapeditor area.
