# Runs orvanta-calc built for Linux and orvanta-calc.exe under Wine with the
# arguments of CASE.args (one a line) and checks that both give the same
# standard output, standard error and exit code, byte for byte, and that
# the exit code is EXIT.
# Usage: cmake -DLINUX_EXE=<orvanta-calc> -DWINDOWS_EXE=<orvanta-calc.exe>
#              -DWINE=<wine> -DCASE=<path without extension> -DEXIT=<code>
#              -DWORK_DIR=<folder for the outputs> -P compare_cli_case.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CASE}.args args ENCODING UTF-8)
get_filename_component(name ${CASE} NAME)
file(MAKE_DIRECTORY ${WORK_DIR})

# Outputs go to files: the Wine server may outlive the program, and would
# hold a pipe open.
function(run_program label)
    execute_process(COMMAND ${ARGN} ${args}
        INPUT_FILE /dev/null
        OUTPUT_FILE ${WORK_DIR}/${name}.${label}.out
        ERROR_FILE ${WORK_DIR}/${name}.${label}.err
        RESULT_VARIABLE code)
    set(${label}_code ${code} PARENT_SCOPE)
    file(READ ${WORK_DIR}/${name}.${label}.out out HEX)
    file(READ ${WORK_DIR}/${name}.${label}.err err HEX)
    set(${label}_out "${out}" PARENT_SCOPE)
    set(${label}_err "${err}" PARENT_SCOPE)
endfunction()

run_program(linux ${LINUX_EXE})
run_program(windows ${WINE} ${WINDOWS_EXE})

set(failures "")
if(NOT linux_code STREQUAL EXIT)
    string(APPEND failures "the Linux build exits with ${linux_code}, expected ${EXIT}\n")
endif()
if(NOT windows_code STREQUAL linux_code)
    string(APPEND failures "orvanta-calc.exe exits with ${windows_code}, the Linux build with ${linux_code}\n")
endif()
set(out_name "standard output")
set(err_name "standard error")
foreach(stream out err)
    if(NOT "${windows_${stream}}" STREQUAL "${linux_${stream}}")
        file(READ ${WORK_DIR}/${name}.windows.${stream} windowsText)
        file(READ ${WORK_DIR}/${name}.linux.${stream} linuxText)
        string(APPEND failures "${${stream}_name} differs\n--- orvanta-calc.exe:\n${windowsText}\n--- Linux:\n${linuxText}\n")
    endif()
endforeach()
if("${linux_out}" STREQUAL "" AND "${linux_err}" STREQUAL "")
    string(APPEND failures "the case prints nothing at all\n")
endif()
if(failures)
    message(FATAL_ERROR "${name}:\n${failures}")
endif()
