# Sources of the window area.
