# Sources of the scripts area.
