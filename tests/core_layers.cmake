# Checks the include lines of the calculator's core: the field models include
# nothing of the other folders, values nothing of constructions or tasks,
# constructions nothing of tasks, the navigator's computations nothing but
# values and the field models, none of them anything of the map exports,
# the routes nothing of the tasks and of the exports only the СК-42 shift,
# none of them nor the map exports anything of the declination charts, the
# charts nothing of the routes, and no core folder includes the command line,
# the window or a Qt header.
# Run as: cmake -DSOURCE_DIR=<orvanta folder> -P core_layers.cmake
set(forbidden_fieldmodels "routes/|charts/|values/|constructions/|tasks/|navigation/|exports/|cli/|ui/|app/")
set(forbidden_values "routes/|charts/|constructions/|tasks/|navigation/|exports/|cli/|ui/|app/")
set(forbidden_constructions "routes/|charts/|tasks/|navigation/|exports/|cli/|ui/|app/")
set(forbidden_navigation "routes/|charts/|constructions/|tasks/|exports/|cli/|ui/|app/")
set(forbidden_tasks "routes/|charts/|exports/|cli/|ui/|app/")
set(forbidden_exports "routes/|charts/|cli/|ui/|app/")
set(forbidden_routes "charts/|constructions/|tasks/|exports/|cli/|ui/|app/")
set(forbidden_charts "routes/|navigation/|cli/|ui/|app/")
# Includes a layer may have although its forbidden list names their folder.
set(allowed_routes "exports/datum_shift.h|exports/export_error.h")
set(forbidden_cli "ui/|app/")

set(faults "")
foreach(layer fieldmodels values constructions navigation tasks exports routes charts cli)
    file(GLOB sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include")
        foreach(line ${includes})
            if(allowed_${layer} AND line MATCHES "^#include \"(${allowed_${layer}})\"")
                continue()
            endif()
            if(line MATCHES "^#include \"(${forbidden_${layer}})" OR line MATCHES "^#include <Q")
                string(APPEND faults "${source}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${faults}")
endif()
