# Runs orvanta-calc with the arguments of CASE.args (one a line) followed by
# --out OUT, and checks that it exits 0 and that the file it wrote equals
# CASE.expected.
# Variables: EXE (the program), CASE (path without extension), OUT (the file to write).
file(STRINGS ${CASE}.args args ENCODING UTF-8)
file(REMOVE ${OUT})
execute_process(COMMAND ${EXE} ${args} --out ${OUT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit code ${code}, expected 0\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${OUT} written)
file(READ ${CASE}.expected expected)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "the exported file differs\n--- got:\n${written}\n--- expected:\n${expected}")
endif()
