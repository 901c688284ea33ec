# Checks the include lines of the calculator's core: each core folder
# includes only the folders below it that it names here (and itself), and
# no core folder includes the command line, the window or a Qt header.
# Run as: cmake -DSOURCE_DIR=<orvanta folder> -P core_layers.cmake
cmake_policy(SET CMP0057 NEW)
set(project_folders files fieldmodels values constructions navigation tasks exports routes charts cli ui app)

set(allowed_files "")
set(allowed_fieldmodels files)
set(allowed_values "")
set(allowed_constructions values)
set(allowed_navigation values fieldmodels)
set(allowed_tasks files fieldmodels values constructions)
set(allowed_exports files fieldmodels values constructions tasks)
# The routes take the СК-42 shift of the exports, nothing else of them.
set(allowed_routes files fieldmodels values navigation)
set(allowed_headers_routes exports/datum_shift.h exports/export_error.h)
# The charts draw with the exports' map texts and ring cutting.
set(allowed_charts files fieldmodels values constructions tasks exports)
set(allowed_cli files fieldmodels values constructions navigation tasks exports routes charts)

set(faults "")
foreach(layer files fieldmodels values constructions navigation tasks exports routes charts cli)
    file(GLOB sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include")
        foreach(line ${includes})
            if(line MATCHES "^#include <Q")
                string(APPEND faults "${source}: ${line}\n")
                continue()
            endif()
            if(NOT line MATCHES "^#include \"(([a-z_]+)/[^\"]+)\"")
                continue()
            endif()
            set(header ${CMAKE_MATCH_1})
            set(folder ${CMAKE_MATCH_2})
            if(NOT folder IN_LIST project_folders OR folder STREQUAL layer OR folder IN_LIST allowed_${layer}
               OR header IN_LIST allowed_headers_${layer})
                continue()
            endif()
            string(APPEND faults "${source}: ${line}\n")
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${faults}")
endif()
