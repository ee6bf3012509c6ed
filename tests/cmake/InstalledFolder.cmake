# Installs the build into a throw-away prefix and starts the installed
# program there once: everything it needs lies in one folder, the desktop
# entry names that folder, and the program finds its files beside itself
# (it makes maps.dat from the instmaps.dat next to it).
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DINSTALL_SUBDIR=<dir> -P InstalledFolder.cmake
# Each run works in a folder of its own beside WORK_DIR, so two runs at once
# do not meet.
get_filename_component(scratch_parent "${WORK_DIR}" DIRECTORY)
get_filename_component(scratch_name "${WORK_DIR}" NAME)
file(MAKE_DIRECTORY "${scratch_parent}")
execute_process(COMMAND mktemp -d "${scratch_parent}/${scratch_name}.XXXXXX"
    OUTPUT_VARIABLE WORK_DIR OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "no scratch folder beside ${WORK_DIR}: ${rc}")
endif()
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${rc}")
endif()
if(IS_ABSOLUTE "${INSTALL_SUBDIR}")
    set(dir "${INSTALL_SUBDIR}")
else()
    set(dir "${prefix}/${INSTALL_SUBDIR}")
endif()
foreach(f brindlock instmaps.dat botlist.txt brindlock.png brindlock.desktop Maps/DEFAULT.jpg help/help.htm)
    if(NOT EXISTS "${dir}/${f}")
        message(FATAL_ERROR "missing in the installed folder: ${f}")
    endif()
endforeach()
file(STRINGS "${dir}/brindlock.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${dir}/brindlock")
    message(FATAL_ERROR "desktop entry starts '${exec}', not the installed program")
endif()

# A user whose stored game folder is valid: the program goes straight to its
# load step.
set(game "${WORK_DIR}/game")
file(WRITE "${game}/quake3.exe" "#!/bin/sh\n")
file(WRITE "${WORK_DIR}/config/brindlock/brindlock.ini" "[Settings]\nPath=${game}\nExe=quake3.exe\n")
file(MAKE_DIRECTORY "${WORK_DIR}/runtime" "${WORK_DIR}/home")
# The program keeps running; it is ended once maps.dat is the factory
# catalogue, or when it stops by itself, or after 100 s at most (a hang).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env
        "HOME=${WORK_DIR}/home" "XDG_CONFIG_HOME=${WORK_DIR}/config" "XDG_RUNTIME_DIR=${WORK_DIR}/runtime"
        QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
        sh -c [=["$1" & pid=$!
            n=0
            while [ $n -lt 1000 ] && kill -0 $pid 2>/dev/null && ! cmp -s "$2" "$3"; do
                sleep 0.1
                n=$((n + 1))
            done
            kill $pid 2>/dev/null
            wait $pid]=] sh "${dir}/brindlock" "${dir}/instmaps.dat" "${dir}/maps.dat"
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ "${dir}/instmaps.dat" factory HEX)
if(NOT EXISTS "${dir}/maps.dat")
    message(FATAL_ERROR "the installed program made no maps.dat beside itself (${rc})")
endif()
file(READ "${dir}/maps.dat" made HEX)
if(NOT made STREQUAL factory)
    message(FATAL_ERROR "maps.dat beside the installed program is not the factory catalogue")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
