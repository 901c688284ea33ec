# orvanta-calc.exe under Wine with files whose folder and names are
# Cyrillic, as under a Cyrillic user profile: a batch file (with the byte
# order mark and CR LF line ends Windows editors write), a model file, the
# file of an export, and a UTF-16 batch file, which is refused. Each run is
# compared with the Linux build's run of the same arguments in a folder of
# the same name: standard output, standard error, exit code and the file
# written, byte for byte.
# Usage: cmake -DLINUX_EXE=<orvanta-calc> -DWINDOWS_EXE=<orvanta-calc.exe> -DWINE=<wine>
#              -DMODEL_FILE=<wmm2025.cof> -DWORK_DIR=<folder> -P cyrillic_paths_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

set(cases batch model export utf16)
set(batch_args 2 --ellipsoid wgs84 --batch "пары точек.txt" --output csv)
set(model_args 1 --point1 5545.50N 03737E --model-file "модели/ВММ 2025.cof" --date 2025-06-01)
set(export_args 5 --ellipsoid wgs84 --point1 5545.50N 03737E --distance 10 --unit km
                --export kml --out "зона полётов.kml")
set(export_file "зона полётов.kml")
set(utf16_args 2 --batch "пары UTF-16.txt")

# The same folder for both programs, so that the messages name the same files.
function(prepare folder)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY "${folder}/модели")
    # A byte order mark and CR LF line ends, as Windows editors write.
    execute_process(COMMAND printf "\\357\\273\\277# шд1 дл1 шд2 дл2\\r\\n5545.50с 03737.00в 5955.00с 03019.00в\\r\\n"
        OUTPUT_FILE "${folder}/пары точек.txt")
    file(COPY_FILE ${MODEL_FILE} "${folder}/модели/ВММ 2025.cof")
    # "5545" in UTF-16, little end first, after its byte order mark.
    execute_process(COMMAND printf "\\377\\3765\\0005\\0004\\0005\\000"
        OUTPUT_FILE "${folder}/пары UTF-16.txt")
endfunction()

set(failures "")
foreach(side linux windows)
    if(side STREQUAL "linux")
        set(command ${LINUX_EXE})
    else()
        set(command ${WINE} ${WINDOWS_EXE})
    endif()
    set(folder "${WORK_DIR}/Пётр Иванов")
    prepare("${folder}")
    foreach(name IN LISTS cases)
        # Outputs go to files beside the folder: the Wine server may outlive the program.
        execute_process(COMMAND ${command} ${${name}_args}
            WORKING_DIRECTORY "${folder}" INPUT_FILE /dev/null
            OUTPUT_FILE ${WORK_DIR}/${name}.${side}.out ERROR_FILE ${WORK_DIR}/${name}.${side}.err
            RESULT_VARIABLE ${name}_${side}_code)
        if(DEFINED ${name}_file)
            if(EXISTS "${folder}/${${name}_file}")
                file(COPY_FILE "${folder}/${${name}_file}" ${WORK_DIR}/${name}.${side}.written)
            else()
                string(APPEND failures "${side}: ${name} wrote no file named '${${name}_file}'\n")
            endif()
        endif()
    endforeach()
    file(GLOB left RELATIVE "${folder}" "${folder}/*")
    list(SORT left)
    set(${side}_left "${left}")
endforeach()

foreach(name IN LISTS cases)
    if(NOT "${${name}_windows_code}" STREQUAL "${${name}_linux_code}")
        string(APPEND failures "${name}: exit ${${name}_windows_code} on Windows, ${${name}_linux_code} on Linux\n")
    endif()
    set(outputs out err)
    if(DEFINED ${name}_file)
        list(APPEND outputs written)
    endif()
    foreach(output IN LISTS outputs)
        file(READ ${WORK_DIR}/${name}.linux.${output} linuxText)
        file(READ ${WORK_DIR}/${name}.windows.${output} windowsText)
        if(NOT windowsText STREQUAL linuxText)
            string(APPEND failures "${name}: ${output} differs\n--- Windows:\n${windowsText}\n--- Linux:\n${linuxText}\n")
        endif()
    endforeach()
endforeach()
if(NOT windows_left STREQUAL linux_left)
    string(APPEND failures "the folder holds '${windows_left}' after the Windows runs, '${linux_left}' after Linux's\n")
endif()
# The runs did what they are for, on Linux as on Windows.
file(READ ${WORK_DIR}/batch.linux.out batchOut)
file(READ ${WORK_DIR}/utf16.linux.err utf16Err)
if(NOT batchOut MATCHES "\n2,ok," OR NOT batch_linux_code EQUAL 0)
    string(APPEND failures "the batch with its byte order mark did not compute its case:\n${batchOut}\n")
endif()
if(NOT model_linux_code EQUAL 0 OR NOT export_linux_code EQUAL 0)
    string(APPEND failures "the model or the export run failed on Linux\n")
endif()
if(NOT utf16Err MATCHES "UTF-16" OR NOT utf16_linux_code EQUAL 2)
    string(APPEND failures "the UTF-16 batch was not refused:\n${utf16Err}\n")
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Cyrillic folder and file names: the same runs and files on Windows and Linux")
