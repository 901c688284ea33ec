# Writes meridox.pc into LIBDIR/pkgconfig of the install prefix (under
# DESTDIR when set), from the template MERIDOX_PC_TEMPLATE. Run at install
# time, when CMAKE_INSTALL_PREFIX is the prefix the tree is installed for:
# /usr gets the absolute prefix, so that pkg-config recognises
# /usr/include and the library folder as the system's and adds no flags
# for them; any other prefix is found from the file's own folder.
# Variables: MERIDOX_PC_TEMPLATE, MERIDOX_PC_LIBDIR, MERIDOX_PC_INCLUDEDIR,
# MERIDOX_PC_VERSION (and CMAKE_INSTALL_PREFIX, as install scripts have it).
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(MERIDOX_PC_PREFIX /usr)
else()
    file(RELATIVE_PATH toPrefix ${CMAKE_INSTALL_PREFIX}/${MERIDOX_PC_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" toPrefix "${toPrefix}")
    set(MERIDOX_PC_PREFIX "\${pcfiledir}/${toPrefix}")
endif()
set(pcFile "${CMAKE_INSTALL_PREFIX}/${MERIDOX_PC_LIBDIR}/pkgconfig/meridox.pc")
message(STATUS "Installing: $ENV{DESTDIR}${pcFile}")
configure_file(${MERIDOX_PC_TEMPLATE} "$ENV{DESTDIR}${pcFile}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pcFile}")
