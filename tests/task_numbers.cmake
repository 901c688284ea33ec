# Keeps the facts of each task in its row of tasks/task_table.h: no other
# source of the program compares a task with a number, switches over the
# task, looks a row up by a literal number, assigns a literal task or names
# a task number in a constant. The tests may name tasks freely.
# Run as: cmake -DSOURCE_DIR=<orvanta folder> -P task_numbers.cmake
set(table tasks/task_table.h)
# A task as the code names it: task, Task(), CurTask(), options.task, run.Task().
set(task_word "[A-Za-z_]*[Tt]ask(\\(\\))?")
set(patterns
    # task == 10, CurTask() != 5, task > 5
    "(^|[^A-Za-z0-9_])${task_word}[ \t]*(==|!=|<=|>=|<|>)[ \t]*[0-9]+"
    # 10 == task
    "[^A-Za-z0-9_.][0-9]+[ \t]*(==|!=|<=|>=|<|>)[ \t]*[A-Za-z_.>-]*${task_word}([^A-Za-z0-9_(]|$)"
    # switch (task), switch (run.Task())
    "switch[ \t]*\\([A-Za-z_.>-]*${task_word}\\)"
    # TaskItem(10)
    "TaskItem\\([ \t]*[0-9]+[ \t]*\\)"
    # options.task = 10 (not ==; 0 is no task)
    "[A-Za-z_.>-]*[Tt]ask[ \t]*=[ \t]*[1-9][0-9]*[ \t]*([,})]|$)"
    # constexpr int kLastDistanceTask = 5, kStoredTaskCount = 10 (a picture
    # count such as kTaskPictureCount counts pictures, not tasks)
    "k([A-Z][a-z]*)*Task(([A-OQ-Z]|P[a-hj-z])[A-Za-z]*)?[ \t]*=[ \t]*[0-9]+[ \t]*([,})]|$)")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source ${sources})
    if(source STREQUAL table)
        continue()
    endif()
    # One list item a line: semicolons (CMake's list separator) become
    # commas, square brackets (which hold list items together) parentheses.
    file(READ ${SOURCE_DIR}/${source} text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        # Comments may speak of tasks by number.
        string(REGEX REPLACE "//.*$" "" code "${line}")
        foreach(pattern ${patterns})
            if(code MATCHES "${pattern}")
                string(APPEND faults "${source}:${number}: ${line}\n")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Task numbers outside ${table} (add a fact to the task's row instead):\n${faults}")
endif()
