# Makes the Wine prefix (the C: drive and registry Wine runs programs in)
# and keeps its Wine server running, so that each program run after it
# starts in a fraction of a second. The prefix is WINEPREFIX from the
# environment, a folder of the build tree.
# Usage: cmake -DWINE=<wine> -DWINESERVER=<wineserver> -P wine_prefix.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ENV{WINEPREFIX})
    message(FATAL_ERROR "WINEPREFIX is not set")
endif()
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
# The server and the programs Wine starts for itself stay behind after this
# script: their output goes to files, so that nothing waits for them.
execute_process(COMMAND ${WINESERVER} --persistent=120
    INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
    RESULT_VARIABLE serverResult)
if(NOT serverResult EQUAL 0)
    message(FATAL_ERROR "wineserver did not start: ${serverResult}")
endif()
execute_process(COMMAND ${WINE} wineboot --init
    INPUT_FILE /dev/null
    OUTPUT_FILE $ENV{WINEPREFIX}/../wineboot.log ERROR_FILE $ENV{WINEPREFIX}/../wineboot.log
    RESULT_VARIABLE bootResult)
if(NOT bootResult EQUAL 0)
    file(READ $ENV{WINEPREFIX}/../wineboot.log bootLog)
    message(FATAL_ERROR "wineboot failed (${bootResult}):\n${bootLog}")
endif()
# (The registry files are written when the server ends; the folders now.)
if(NOT EXISTS $ENV{WINEPREFIX}/drive_c/windows/system32)
    message(FATAL_ERROR "wineboot made no prefix in $ENV{WINEPREFIX}")
endif()
message(STATUS "Wine prefix ready: $ENV{WINEPREFIX}")
