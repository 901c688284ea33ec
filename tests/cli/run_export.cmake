# Runs orvanta-calc with the arguments of CASE.args (one a line) followed by
# --out OUT, and checks that it exits 0 and that the file it wrote equals
# CASE.expected.
# Variables: EXE (the program), CASE (path without extension), OUT (the file
# to write), RUNNER (optional: the program that runs EXE, such as wine).
file(STRINGS ${CASE}.args args ENCODING UTF-8)
file(REMOVE ${OUT})
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
# Outputs go to files: a runner's server may outlive the program.
execute_process(COMMAND ${RUNNER} ${EXE} ${args} --out ${OUT}
    INPUT_FILE /dev/null OUTPUT_FILE ${OUT}.stdout ERROR_FILE ${OUT}.stderr RESULT_VARIABLE code)
file(READ ${OUT}.stdout out)
file(READ ${OUT}.stderr err)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit code ${code}, expected 0\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${OUT} written)
file(READ ${CASE}.expected expected)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "the exported file differs\n--- got:\n${written}\n--- expected:\n${expected}")
endif()
