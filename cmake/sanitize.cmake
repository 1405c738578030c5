# What every sanitized program is built with, beyond the compiler's flags: the list of leaks that are not ours, and
# a dlclose that keeps every library loaded, so that their leaks can be told by their names.

# quillane_sanitize_programs(): links the list into every program of the tree, so that it holds however a program is
# started: by ctest, from a shell or by scripts/soak. Called once, after the last program has been added.
function(quillane_sanitize_programs)
    add_library(leak_suppressions OBJECT ${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL EXECUTABLE)
                target_link_libraries(${target} PRIVATE leak_suppressions)
                target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=dlclose)
            endif()
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
endfunction()
