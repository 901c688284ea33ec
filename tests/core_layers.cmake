# Checks the include lines of the calculator's core: the field models include
# nothing of the other folders, values nothing of constructions or tasks,
# constructions nothing of tasks, none of them anything of the map exports,
# the map exports nothing of the declination charts, and no core folder
# includes the command line, the window or a Qt header.
# Run as: cmake -DSOURCE_DIR=<orvanta folder> -P core_layers.cmake
set(forbidden_fieldmodels "values/|constructions/|tasks/|exports/|charts/|cli/|ui/|app/")
set(forbidden_values "constructions/|tasks/|exports/|charts/|cli/|ui/|app/")
set(forbidden_constructions "tasks/|exports/|charts/|cli/|ui/|app/")
set(forbidden_tasks "exports/|charts/|cli/|ui/|app/")
set(forbidden_exports "charts/|cli/|ui/|app/")
set(forbidden_charts "cli/|ui/|app/")
set(forbidden_cli "ui/|app/")

set(faults "")
foreach(layer fieldmodels values constructions tasks exports charts cli)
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
