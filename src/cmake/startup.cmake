# Sources of the startup area.
