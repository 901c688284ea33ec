# Builds the C program meridox_calls.c for Windows against the package's
# header and import library, as a Windows program would be built, runs it
# under Wine beside the package's Meridox.dll and compares its output, byte
# for byte, with that of the same program built for Linux.
# Usage: cmake -DMINGW_CC=<x86_64-w64-mingw32-gcc> -DWINE=<wine> -DPACKAGE=<folder>
#              -DSOURCE=<meridox_calls.c> -DLINUX_PROGRAM=<meridox_calls>
#              -DWORK_DIR=<folder> -P meridox_calls_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# printf of the MinGW-w64 run-time, which prints the exact decimal value as
# the C library on Linux does.
execute_process(COMMAND ${MINGW_CC} -std=c99 -Wall -Wextra -Werror -D__USE_MINGW_ANSI_STDIO=1
        -I${PACKAGE} ${SOURCE} -o ${WORK_DIR}/meridox_calls.exe -L${PACKAGE} -lMeridox
    RESULT_VARIABLE compileResult ERROR_VARIABLE compileErrors)
if(NOT compileResult EQUAL 0)
    message(FATAL_ERROR "meridox_calls.c does not build against the package:\n${compileErrors}")
endif()
file(COPY ${PACKAGE}/Meridox.dll DESTINATION ${WORK_DIR})

execute_process(COMMAND ${LINUX_PROGRAM} INPUT_FILE /dev/null
    OUTPUT_FILE ${WORK_DIR}/linux.out RESULT_VARIABLE linuxResult)
execute_process(COMMAND ${WINE} ${WORK_DIR}/meridox_calls.exe INPUT_FILE /dev/null
    OUTPUT_FILE ${WORK_DIR}/windows.out ERROR_FILE ${WORK_DIR}/windows.err
    RESULT_VARIABLE windowsResult)
file(READ ${WORK_DIR}/windows.err windowsErrors)
if(NOT linuxResult EQUAL 0 OR NOT windowsResult EQUAL 0)
    message(FATAL_ERROR "exit codes: Linux ${linuxResult}, Windows ${windowsResult}\n${windowsErrors}")
endif()
file(READ ${WORK_DIR}/linux.out linuxOut)
file(READ ${WORK_DIR}/windows.out windowsOut)
if(NOT windowsOut STREQUAL linuxOut)
    execute_process(COMMAND diff ${WORK_DIR}/linux.out ${WORK_DIR}/windows.out OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "Meridox.dll under Wine and libmeridox.so give different results:\n${difference}")
endif()
string(LENGTH "${linuxOut}" length)
message(STATUS "the same ${length} bytes from Meridox.dll and libmeridox.so")
