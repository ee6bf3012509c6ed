# Installs the build into a throw-away prefix and starts the installed
# program there once, as a user who cannot write to the prefix (nobody, when
# the test runs as root): the files lie where the platform expects them, the
# desktop entry names the installed program, and the program makes the
# user's maps.dat in the user's data folder from the factory instmaps.dat,
# writing nothing into the prefix.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P InstalledFolder.cmake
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
file(CHMOD "${WORK_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${rc}")
endif()
set(factory "${prefix}/share/brindlock")
foreach(f bin/brindlock share/brindlock/instmaps.dat share/brindlock/botlist.txt share/brindlock/Maps/DEFAULT.jpg
          share/brindlock/help/help.htm share/applications/brindlock.desktop
          share/icons/hicolor/256x256/apps/brindlock.png)
    if(NOT EXISTS "${prefix}/${f}")
        message(FATAL_ERROR "missing in the installed tree: ${f}")
    endif()
endforeach()
file(STRINGS "${prefix}/share/applications/brindlock.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${prefix}/bin/brindlock")
    message(FATAL_ERROR "desktop entry starts '${exec}', not the installed program")
endif()
file(STRINGS "${prefix}/share/applications/brindlock.desktop" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=brindlock")
    message(FATAL_ERROR "desktop entry shows '${icon}', not the installed icon")
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES true RELATIVE "${prefix}" "${prefix}/*")

# A user whose stored game folder is valid: the program goes straight to its
# load step.
set(game "${WORK_DIR}/game")
file(WRITE "${game}/quake3.exe" "#!/bin/sh\n")
file(WRITE "${WORK_DIR}/user/config/brindlock/brindlock.ini" "[Settings]\nPath=${game}\nExe=quake3.exe\n")
file(MAKE_DIRECTORY "${WORK_DIR}/user/runtime" "${WORK_DIR}/user/home")
file(CHMOD "${WORK_DIR}/user/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(as_user)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(RUNUSER runuser)
if(uid STREQUAL "0" AND RUNUSER)
    execute_process(COMMAND chown -R nobody "${WORK_DIR}/user" RESULT_VARIABLE rc)
    if(rc EQUAL 0)
        set(as_user "${RUNUSER}" -u nobody --)
    endif()
endif()
set(data "${WORK_DIR}/user/data/brindlock")
# The program keeps running; it is ended once maps.dat is the factory
# catalogue, or when it stops by itself, or after 100 s at most (a hang).
execute_process(COMMAND ${as_user} "${CMAKE_COMMAND}" -E env
        "HOME=${WORK_DIR}/user/home" "XDG_CONFIG_HOME=${WORK_DIR}/user/config"
        "XDG_DATA_HOME=${WORK_DIR}/user/data" "XDG_RUNTIME_DIR=${WORK_DIR}/user/runtime"
        QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
        sh -c [=["$1" & pid=$!
            n=0
            while [ $n -lt 1000 ] && kill -0 $pid 2>/dev/null && ! cmp -s "$2" "$3"; do
                sleep 0.1
                n=$((n + 1))
            done
            kill $pid 2>/dev/null
            wait $pid]=] sh "${prefix}/bin/brindlock" "${factory}/instmaps.dat" "${data}/maps.dat"
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS "${data}/maps.dat")
    message(FATAL_ERROR "the installed program made no maps.dat in the user's data folder (${rc})")
endif()
file(READ "${factory}/instmaps.dat" factory_bytes HEX)
file(READ "${data}/maps.dat" made HEX)
if(NOT made STREQUAL factory_bytes)
    message(FATAL_ERROR "maps.dat in the user's data folder is not the factory catalogue")
endif()
if(NOT EXISTS "${data}/botlist.txt")
    message(FATAL_ERROR "the user was given no bot list")
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE "${prefix}" "${prefix}/*")
if(NOT after STREQUAL installed)
    message(FATAL_ERROR "the program changed the installed tree: ${after}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
