# How the game's folders become libraries that state the layers.
#
# Each folder under src/ is one library. Its public include folder holds links to that folder's
# own headers only, under their path from src/ ("mission/general.h"), so a file can include a
# header only of a library it links. A library may link only libraries already defined: the top
# CMakeLists adds the folders from the bottom layer up, so a link or an include that points up
# fails the build.

# Makes <build>/include/<folder>/<path from src>/ with a link to each header of the current
# folder and stores that include folder in OUT_VAR.
function(longshot_folder_headers out_var)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" staged_name "${folder}")
    set(include_root "${PROJECT_BINARY_DIR}/include/${staged_name}")
    file(REMOVE_RECURSE "${include_root}")
    file(MAKE_DIRECTORY "${include_root}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(header_name "${header}" NAME)
        file(CREATE_LINK "${header}" "${include_root}/${folder}/${header_name}" SYMBOLIC)
    endforeach()
    set(${out_var} "${include_root}" PARENT_SCOPE)
endfunction()

# Refuses a link to one of the game's libraries that is not defined yet, i.e. one above.
function(longshot_check_links_below name)
    foreach(dependency IN LISTS ARGN)
        if(dependency MATCHES "^longshot_" AND NOT TARGET ${dependency})
            message(FATAL_ERROR "${name} links ${dependency}, which is not in a layer below it "
                                "(see the folder order in the top CMakeLists.txt)")
        endif()
    endforeach()
endfunction()

# longshot_library(NAME [SOURCES file.cpp...] [PUBLIC lib...] [PRIVATE lib...])
# PUBLIC: libraries the folder's headers include; PRIVATE: those only its sources include.
# Without sources the library is headers only.
function(longshot_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    longshot_check_links_below(${name} ${ARG_PUBLIC} ${ARG_PRIVATE})
    longshot_folder_headers(include_root)
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_include_directories(${name} PUBLIC "${include_root}")
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${include_root}")
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    endif()
endfunction()
