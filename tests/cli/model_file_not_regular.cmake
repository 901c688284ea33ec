# orvanta-calc given a FIFO or a device as --model-file says what it is and
# stops at once: it never waits for a writer that will not come, nor reads a
# device that never ends.
# Variables: EXE (the program), WORK (a folder of the test's own).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND mkfifo ${WORK}/model.cof RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed: ${made}")
endif()
foreach(model ${WORK}/model.cof /dev/zero)
    execute_process(COMMAND ${EXE} 1 --point1 N554530 E0373700 --model-file ${model}
        TIMEOUT 20 INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    set(expected "Файл модели поля «${model}»: это не обычный файл, а канал или устройство\n")
    if(NOT code STREQUAL "1" OR NOT err STREQUAL expected)
        message(FATAL_ERROR "--model-file ${model}: exit ${code}, expected 1\nstderr:\n${err}\nexpected:\n${expected}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
