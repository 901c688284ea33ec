# Run by CPack after it has built the packages (CPACK_POST_BUILD_SCRIPTS):
# takes the postinst and postrm scripts that CPack writes to call ldconfig
# out of the library package, whose ldconfig trigger (debian/libmeridox1/
# triggers) does that work as Debian asks. The package is unpacked and
# built again with dpkg-deb, owned by root as CPack makes it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${package} NAME)
    if(NOT name MATCHES "^libmeridox1_.*\\.deb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    if(NOT EXISTS ${tree}/DEBIAN/postinst AND NOT EXISTS ${tree}/DEBIAN/postrm)
        file(REMOVE_RECURSE ${tree})
        continue()
    endif()
    foreach(script postinst postrm)
        if(NOT EXISTS ${tree}/DEBIAN/${script})
            continue()
        endif()
        file(READ ${tree}/DEBIAN/${script} text OFFSET 0 LIMIT 4096)
        # Only the scripts CPack writes, which do nothing but call ldconfig.
        string(REGEX REPLACE "#[^\n]*\n|set -e\n|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n|ldconfig\n|fi\n|[ \t\n]" ""
               rest "${text}")
        if(NOT rest STREQUAL "")
            message(FATAL_ERROR "${name}: ${script} does more than call ldconfig:\n${text}")
        endif()
        file(REMOVE ${tree}/DEBIAN/${script})
    endforeach()
    file(REMOVE ${package})
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b ${tree} ${package} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
