# Builds the C program meridox_calls.c for Windows against the package's
# header and import library, as a Windows program would be built, runs it
# under Wine beside the package's Meridox.dll and compares its output, byte
# for byte, with that of the same program built for Linux. The program is
# built a second time against an import library that dlltool makes from the
# package's Meridox.def, as other linkers' import libraries are made: it
# must import from Meridox.dll and give the same output.
# Usage: cmake -DMINGW_CC=<x86_64-w64-mingw32-gcc> -DDLLTOOL=<x86_64-w64-mingw32-dlltool>
#              -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DWINE=<wine> -DPACKAGE=<folder>
#              -DSOURCE=<meridox_calls.c> -DLINUX_PROGRAM=<meridox_calls>
#              -DWORK_DIR=<folder> -P meridox_calls_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/from_def)

execute_process(COMMAND ${DLLTOOL} --input-def ${PACKAGE}/Meridox.def
        --output-lib ${WORK_DIR}/from_def/libMeridox.dll.a
    RESULT_VARIABLE dlltoolResult ERROR_VARIABLE dlltoolErrors)
if(NOT dlltoolResult EQUAL 0)
    message(FATAL_ERROR "dlltool makes no import library from Meridox.def:\n${dlltoolErrors}")
endif()

# printf of the MinGW-w64 run-time, which prints the exact decimal value as
# the C library on Linux does.
function(build_program exe library_dir)
    execute_process(COMMAND ${MINGW_CC} -std=c99 -Wall -Wextra -Werror -D__USE_MINGW_ANSI_STDIO=1
            -I${PACKAGE} ${SOURCE} -o ${exe} -L${library_dir} -lMeridox
        RESULT_VARIABLE compileResult ERROR_VARIABLE compileErrors)
    if(NOT compileResult EQUAL 0)
        message(FATAL_ERROR "meridox_calls.c does not build against ${library_dir}:\n${compileErrors}")
    endif()
endfunction()
build_program(${WORK_DIR}/meridox_calls.exe ${PACKAGE})
build_program(${WORK_DIR}/meridox_calls_def.exe ${WORK_DIR}/from_def)

execute_process(COMMAND ${OBJDUMP} -p ${WORK_DIR}/meridox_calls_def.exe OUTPUT_VARIABLE headers)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT "DLL Name: Meridox.dll" IN_LIST imports)
    message(FATAL_ERROR "a program linked with the import library of Meridox.def imports ${imports}")
endif()
file(COPY ${PACKAGE}/Meridox.dll DESTINATION ${WORK_DIR})

execute_process(COMMAND ${LINUX_PROGRAM} INPUT_FILE /dev/null
    OUTPUT_FILE ${WORK_DIR}/linux.out RESULT_VARIABLE linuxResult)
if(NOT linuxResult EQUAL 0)
    message(FATAL_ERROR "the Linux program exits with ${linuxResult}")
endif()
file(READ ${WORK_DIR}/linux.out linuxOut)
foreach(program meridox_calls meridox_calls_def)
    execute_process(COMMAND ${WINE} ${WORK_DIR}/${program}.exe INPUT_FILE /dev/null
        OUTPUT_FILE ${WORK_DIR}/${program}.out ERROR_FILE ${WORK_DIR}/${program}.err
        RESULT_VARIABLE windowsResult)
    file(READ ${WORK_DIR}/${program}.err windowsErrors)
    if(NOT windowsResult EQUAL 0)
        message(FATAL_ERROR "${program}.exe exits with ${windowsResult}\n${windowsErrors}")
    endif()
    file(READ ${WORK_DIR}/${program}.out windowsOut)
    if(NOT windowsOut STREQUAL linuxOut)
        execute_process(COMMAND diff ${WORK_DIR}/linux.out ${WORK_DIR}/${program}.out OUTPUT_VARIABLE difference)
        message(FATAL_ERROR "Meridox.dll under Wine (${program}.exe) and libmeridox.so give different results:\n${difference}")
    endif()
endforeach()
string(LENGTH "${linuxOut}" length)
message(STATUS "the same ${length} bytes from Meridox.dll and libmeridox.so")
