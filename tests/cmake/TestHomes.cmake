# Makes a fresh, empty home for each test program under HOMES_DIR: its own
# configuration, data, cache and runtime folders, so that no test reads or
# writes the settings of the user who runs the tests, nor those another test
# left behind in an earlier run.
# Run as: cmake -DHOMES_DIR=<folder> "-DTESTS=<name;name...>" -P TestHomes.cmake
if(NOT HOMES_DIR OR NOT TESTS)
    message(FATAL_ERROR "HOMES_DIR and TESTS are both needed")
endif()
file(REMOVE_RECURSE "${HOMES_DIR}")
foreach(t IN LISTS TESTS)
    set(home "${HOMES_DIR}/${t}")
    file(MAKE_DIRECTORY "${home}/.config" "${home}/.local/share" "${home}/.cache" "${home}/runtime")
    # Qt refuses a runtime folder that others may enter.
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
