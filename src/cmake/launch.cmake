# Sources of the launch area.
