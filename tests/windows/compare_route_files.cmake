# Runs route_files_print built for Linux and, under Wine, built for Windows
# on the same route files (copied into a Cyrillic folder) and checks that
# both print the same, byte for byte: the routes read, the files written
# from them in every format, and the messages of damaged files.
# Usage: cmake -DLINUX_PROGRAM=<route_files_print> -DWINDOWS_PROGRAM=<route_files_print.exe>
#              -DWINE=<wine> -DDATA=<folder of route files> -DWORK_DIR=<folder>
#              -P compare_route_files.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# The files under a Cyrillic folder name, as a Windows user's profile has it;
# the programs make the paths themselves.
set(folder ${WORK_DIR}/маршруты)
file(MAKE_DIRECTORY ${folder})
foreach(name equator.gpx sochi.fpl kamchatka.fms chukotka.lnmpln)
    file(COPY ${DATA}/${name} DESTINATION ${folder})
endforeach()

# Outputs go to files: the Wine server may outlive the program.
execute_process(COMMAND ${LINUX_PROGRAM} ${WORK_DIR}
    INPUT_FILE /dev/null OUTPUT_FILE ${WORK_DIR}/linux.out ERROR_FILE ${WORK_DIR}/linux.err
    RESULT_VARIABLE linuxResult)
execute_process(COMMAND ${WINE} ${WINDOWS_PROGRAM} ${WORK_DIR}
    INPUT_FILE /dev/null OUTPUT_FILE ${WORK_DIR}/windows.out ERROR_FILE ${WORK_DIR}/windows.err
    RESULT_VARIABLE windowsResult)
if(NOT linuxResult EQUAL 0 OR NOT windowsResult EQUAL 0)
    file(READ ${WORK_DIR}/linux.err linuxErrors)
    file(READ ${WORK_DIR}/windows.err windowsErrors)
    message(FATAL_ERROR "exit codes: Linux ${linuxResult}, Windows ${windowsResult}\n"
                        "Linux:\n${linuxErrors}\nWindows:\n${windowsErrors}")
endif()
file(READ ${WORK_DIR}/linux.out linuxText HEX)
file(READ ${WORK_DIR}/windows.out windowsText HEX)
file(READ ${WORK_DIR}/linux.out linuxPrinted)
# Every file was read and written in all four formats.
string(REGEX MATCHALL "--- read back: [0-9]+ points" readBack "${linuxPrinted}")
list(LENGTH readBack readBackCount)
if(readBackCount LESS 16 OR NOT linuxPrinted MATCHES "unclosed\\.gpx\nerror at line [1-9]")
    message(FATAL_ERROR "the Linux build did not read and write every file:\n${linuxPrinted}")
endif()
if(NOT windowsText STREQUAL linuxText)
    execute_process(COMMAND diff ${WORK_DIR}/linux.out ${WORK_DIR}/windows.out OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the route files differ between Windows and Linux:\n${difference}")
endif()
string(LENGTH "${linuxPrinted}" length)
message(STATUS "the same route files (${length} bytes) from the Windows and the Linux build")
