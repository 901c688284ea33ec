# orvanta_add_windows_resources(<target> DESCRIPTION <text> [ICON <file.ico>])
#
# Gives a Windows program its resources: the application manifest (UTF-8 as
# the code page of the system's narrow calls, per-monitor DPI awareness,
# the common controls of the current look, no elevation), the version
# information of its file properties and, when given, its icon. Texts may
# hold any characters; the resource compiler reads the script as UTF-8.
function(orvanta_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON" "")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    set(ORVANTA_RC_NAME ${target})
    set(ORVANTA_RC_FILE ${target}.exe)
    set(ORVANTA_RC_DESCRIPTION "${arg_DESCRIPTION}")
    set(ORVANTA_RC_VERSION ${PROJECT_VERSION})
    string(REPLACE "." "," ORVANTA_RC_VERSION_COMMAS ${PROJECT_VERSION})
    set(ORVANTA_RC_MANIFEST ${dir}/${target}.exe.manifest)
    set(ORVANTA_RC_ICON_LINE "")
    if(arg_ICON)
        set(ORVANTA_RC_ICON_LINE "1 ICON \"${arg_ICON}\"")
    endif()
    set(resources ${PROJECT_SOURCE_DIR}/resources/windows)
    configure_file(${resources}/program.manifest.in ${ORVANTA_RC_MANIFEST} @ONLY)
    configure_file(${resources}/program.rc.in ${dir}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
    set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
        ${ORVANTA_RC_MANIFEST} ${arg_ICON})
    set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY COMPILE_OPTIONS -c65001)
endfunction()
