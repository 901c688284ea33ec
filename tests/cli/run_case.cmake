# Runs orvanta-calc with the arguments of CASE.args (one a line) and checks
# its exit code against EXIT, its standard output against CASE.out (empty
# when there is no such file) and its standard error against CASE.err when
# that file exists.
# Variables: EXE (the program), CASE (path without extension), EXIT.
# The program runs in the folder of the case, so that a case can name a file
# beside it; "@DIR@" in an argument also stands for that folder.
file(STRINGS ${CASE}.args args ENCODING UTF-8)
get_filename_component(case_dir ${CASE} DIRECTORY)
string(REPLACE "@DIR@" "${case_dir}" args "${args}")
execute_process(COMMAND ${EXE} ${args} WORKING_DIRECTORY ${case_dir}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code STREQUAL EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
set(expected "")
if(EXISTS ${CASE}.out)
    file(READ ${CASE}.out expected)
endif()
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "standard output differs\n--- got:\n${out}\n--- expected:\n${expected}")
endif()
if(EXISTS ${CASE}.err)
    file(READ ${CASE}.err expectedErr)
    if(NOT err STREQUAL expectedErr)
        message(FATAL_ERROR "standard error differs\n--- got:\n${err}\n--- expected:\n${expectedErr}")
    endif()
elseif(code STREQUAL "2" AND err STREQUAL "")
    message(FATAL_ERROR "a usage error must say what is wrong on standard error")
endif()
