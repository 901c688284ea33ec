# Checks the Windows package with the MinGW-w64 objdump:
# - Meridox.dll exports exactly fnDMPU, fnGetYear, fnLatLon and fnMV, by
#   those plain names;
# - every DLL that a program or DLL of the package imports is either in the
#   package or one that Windows itself has (no compiler run-time DLLs);
# - the zip beside the folder holds the folder's files: the CLI, the
#   library with its header and import files, the window when WINDOW is ON
#   and PROJ's database when PROJ is ON.
# Usage: cmake -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DPACKAGE=<folder> -DWINDOW=ON|OFF -DPROJ=ON|OFF
#              -P package_files_test.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(name ${PACKAGE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${PACKAGE}.zip
    OUTPUT_VARIABLE zipListing RESULT_VARIABLE zipResult)
if(NOT zipResult EQUAL 0)
    message(FATAL_ERROR "${PACKAGE}.zip cannot be read")
endif()
set(expected_files orvanta-calc.exe Meridox.dll meridox.h libMeridox.dll.a Meridox.def)
if(WINDOW)
    list(APPEND expected_files orvanta.exe)
endif()
if(PROJ)
    list(APPEND expected_files proj/proj.db)
endif()
foreach(file IN LISTS expected_files)
    if(NOT EXISTS ${PACKAGE}/${file})
        message(FATAL_ERROR "the package folder has no ${file}")
    endif()
    string(REPLACE "." "\\." pattern "${name}/${file}")
    string(REGEX MATCH "(^|\n)${pattern}(\n|$)" inZip "${zipListing}")
    if(NOT inZip)
        message(FATAL_ERROR "${name}.zip has no ${file}:\n${zipListing}")
    endif()
endforeach()

# DLLs every 64-bit Windows has, which the package may import.
set(system_dlls kernel32.dll msvcrt.dll shell32.dll user32.dll advapi32.dll ws2_32.dll)

function(read_headers file out)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "objdump failed on ${file}")
    endif()
    set(${out} "${headers}" PARENT_SCOPE)
endfunction()

read_headers(${PACKAGE}/Meridox.dll dll_headers)
# The export names follow "[Ordinal/Name Pointer] Table" as "[   0] name".
string(FIND "${dll_headers}" "[Ordinal/Name Pointer] Table" table_start)
if(table_start EQUAL -1)
    message(FATAL_ERROR "Meridox.dll has no export name table")
endif()
string(SUBSTRING "${dll_headers}" ${table_start} -1 table)
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" entries "${table}")
set(names "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${entry}")
    list(APPEND names "${name}")
endforeach()
list(SORT names)
set(expected fnDMPU fnGetYear fnLatLon fnMV)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "Meridox.dll exports '${names}', expected '${expected}'")
endif()

file(GLOB binaries ${PACKAGE}/*.exe ${PACKAGE}/*.dll)
set(packaged "")
foreach(binary IN LISTS binaries)
    get_filename_component(name ${binary} NAME)
    string(TOLOWER ${name} name)
    list(APPEND packaged ${name})
endforeach()
foreach(binary IN LISTS binaries)
    read_headers(${binary} headers)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" dll)
        if(NOT dll IN_LIST system_dlls AND NOT dll IN_LIST packaged)
            message(FATAL_ERROR "${binary} needs ${dll}, which is neither in the package nor part of Windows")
        endif()
    endforeach()
endforeach()
message(STATUS "Meridox.dll exports ${names}; the package needs only Windows' own DLLs; "
               "the zip holds ${expected_files}")
