# Sources of the records area.
