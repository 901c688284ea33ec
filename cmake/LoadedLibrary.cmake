# A shared library that a target loads by name when it is first needed
# instead of linking it, so that a start of the programs does not map it and
# the libraries it needs: the target gets the library's headers, its SONAME
# as the compile definition DEFINITION, and dlopen; the SONAME is kept in the
# cache variable CACHE_VARIABLE for the packages, which depend on it by name.
function(orvanta_load_when_needed target imported definition cache_variable)
    get_target_property(soname ${imported} IMPORTED_SONAME_NONE)
    if(NOT soname)
        get_target_property(soname ${imported} IMPORTED_SONAME_RELEASE)
    endif()
    if(NOT soname)
        message(FATAL_ERROR "the shared library name (SONAME) of ${imported} is not known")
    endif()
    set(${cache_variable} ${soname} CACHE INTERNAL "${imported}'s shared library, loaded when first needed")
    target_compile_definitions(${target} PRIVATE ${definition}="${soname}")
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
