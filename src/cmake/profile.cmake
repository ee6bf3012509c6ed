# Sources of the profile area.
