# Sources of the catalogue area.
