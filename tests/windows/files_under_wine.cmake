# orvanta-calc.exe under Wine reads and writes files by Cyrillic names as the
# Linux build does: an export replaces an older file of a Cyrillic name (no
# temporary file left beside it) with the bytes the Linux build writes, and a
# folder given as the model file is refused with the same message.
# Usage: cmake -DLINUX_EXE=<orvanta-calc> -DWINDOWS_EXE=<orvanta-calc.exe>
#              -DWINE=<wine> -DWORK_DIR=<folder> -P files_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(failures "")

# Runs one build in its own folder, names relative to it. Sets
# <label>_code, <label>_err and <label>_file (the export, hex).
function(run_in label)
    set(folder ${WORK_DIR}/${label})
    file(MAKE_DIRECTORY ${folder}/папка)
    file(WRITE ${folder}/зона.geojson "the old zone\n")
    execute_process(COMMAND ${ARGN} 5 --ellipsoid wgs84 --point1 5545.50N 03737E --distance 10 --unit km
                            --export geojson --out зона.geojson
        WORKING_DIRECTORY ${folder} INPUT_FILE /dev/null OUTPUT_FILE ${folder}/export.out
        ERROR_FILE ${folder}/export.err RESULT_VARIABLE code)
    set(${label}_code ${code} PARENT_SCOPE)
    file(READ ${folder}/зона.geojson written HEX)
    set(${label}_file "${written}" PARENT_SCOPE)
    file(GLOB left RELATIVE ${folder} ${folder}/*)
    list(SORT left)
    set(${label}_left "${left}" PARENT_SCOPE)
    execute_process(COMMAND ${ARGN} 1 --point1 N554530 E0373700 --model-file папка
        WORKING_DIRECTORY ${folder} INPUT_FILE /dev/null OUTPUT_FILE ${folder}/model.out
        ERROR_FILE ${folder}/model.err RESULT_VARIABLE modelCode)
    file(READ ${folder}/model.err err)
    set(${label}_model "${modelCode}: ${err}" PARENT_SCOPE)
endfunction()

run_in(linux ${LINUX_EXE})
run_in(windows ${WINE} ${WINDOWS_EXE})

if(NOT linux_code STREQUAL "0" OR NOT windows_code STREQUAL "0")
    string(APPEND failures "the exports exit with ${linux_code} (Linux) and ${windows_code} (orvanta-calc.exe)\n")
endif()
if(NOT windows_file STREQUAL linux_file)
    string(APPEND failures "the file orvanta-calc.exe wrote differs from the Linux build's\n")
endif()
set(expectedLeft "export.err;export.out;зона.geojson;папка")
foreach(label linux windows)
    if(NOT "${${label}_left}" STREQUAL expectedLeft)
        string(APPEND failures "${label}: the folder holds ${${label}_left}, expected ${expectedLeft}\n")
    endif()
endforeach()
if(NOT linux_model MATCHES "^1: Файл модели поля «папка»: это папка, а не файл\n$")
    string(APPEND failures "Linux, a folder as the model file: ${linux_model}\n")
endif()
if(NOT windows_model STREQUAL linux_model)
    string(APPEND failures "a folder as the model file: orvanta-calc.exe says ${windows_model}, Linux ${linux_model}\n")
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
