# Checks the include lines of the calculator's core: the file helpers include
# nothing of the other folders, the field models nothing of them but the file
# helpers, values nothing of constructions or tasks, constructions nothing of
# tasks, none of them anything of the map exports,
# and no core folder includes the command line, the window or a Qt header.
# Run as: cmake -DSOURCE_DIR=<orvanta folder> -P core_layers.cmake
set(forbidden_files "fieldmodels/|values/|constructions/|tasks/|exports/|cli/|ui/|app/")
set(forbidden_fieldmodels "values/|constructions/|tasks/|exports/|cli/|ui/|app/")
set(forbidden_values "constructions/|tasks/|exports/|cli/|ui/|app/")
set(forbidden_constructions "tasks/|exports/|cli/|ui/|app/")
set(forbidden_tasks "exports/|cli/|ui/|app/")
set(forbidden_exports "cli/|ui/|app/")
set(forbidden_cli "ui/|app/")

set(faults "")
foreach(layer files fieldmodels values constructions tasks exports cli)
    file(GLOB sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include")
        foreach(line ${includes})
            if(line MATCHES "^#include \"(${forbidden_${layer}})" OR line MATCHES "^#include <Q")
                string(APPEND faults "${source}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${faults}")
endif()
