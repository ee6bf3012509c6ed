# Tests of the menus area.
