# Runs window_task2_log built for Linux and, under Wine, built for Windows,
# each with an empty settings folder of its own, and checks that both
# print the same results log, byte for byte.
# Usage: cmake -DLINUX_PROGRAM=<window_task2_log> -DWINDOWS_PROGRAM=<window_task2_log.exe>
#              -DWINE=<wine> -DWORK_DIR=<folder> -P compare_window_log.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/linux-settings ${WORK_DIR}/windows-settings)

# Outputs go to files: the Wine server may outlive the program.
execute_process(COMMAND ${LINUX_PROGRAM} ${WORK_DIR}/linux-settings
    INPUT_FILE /dev/null OUTPUT_FILE ${WORK_DIR}/linux.log ERROR_FILE ${WORK_DIR}/linux.err
    RESULT_VARIABLE linuxResult)
execute_process(COMMAND ${WINE} ${WINDOWS_PROGRAM} ${WORK_DIR}/windows-settings
    INPUT_FILE /dev/null OUTPUT_FILE ${WORK_DIR}/windows.log ERROR_FILE ${WORK_DIR}/windows.err
    RESULT_VARIABLE windowsResult)
file(READ ${WORK_DIR}/linux.err linuxErrors)
file(READ ${WORK_DIR}/windows.err windowsErrors)
if(NOT linuxResult EQUAL 0 OR NOT windowsResult EQUAL 0)
    message(FATAL_ERROR "exit codes: Linux ${linuxResult}, Windows ${windowsResult}\n"
                        "Linux:\n${linuxErrors}\nWindows:\n${windowsErrors}")
endif()
file(READ ${WORK_DIR}/linux.log linuxLog)
file(READ ${WORK_DIR}/windows.log windowsLog)
if(NOT linuxLog MATCHES "\\* Результаты :.*\\* Результаты :")
    message(FATAL_ERROR "the Linux window computed no two task 2 logs:\n${linuxLog}")
endif()
if(NOT windowsLog STREQUAL linuxLog)
    execute_process(COMMAND diff ${WORK_DIR}/linux.log ${WORK_DIR}/windows.log OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the window's task 2 log differs between Windows and Linux:\n${difference}")
endif()
string(LENGTH "${linuxLog}" length)
message(STATUS "the same task 2 log (${length} bytes) from orvanta.exe's window and the Linux window")
