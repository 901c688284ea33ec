# Checks the built library: its dynamic symbol table defines exactly the four
# exports, and it carries a SONAME.
# Usage: cmake -DLIBRARY=<path to libmeridox.so> -DNM=<nm> -DREADELF=<readelf> -P exports_test.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(names "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
    list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected fnDMPU fnGetYear fnLatLon fnMV)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "exported symbols are '${names}', expected '${expected}'")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic)
if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[libmeridox\\.so\\.[0-9]+\\]")
    message(FATAL_ERROR "libmeridox has no versioned SONAME")
endif()
message(STATUS "exports: ${names}; SONAME set")
