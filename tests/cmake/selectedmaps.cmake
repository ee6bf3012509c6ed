# Tests of the selectedmaps area.
