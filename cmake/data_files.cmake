# The target `data_files`, which puts the presets and the scenarios beside the programs.

set(QUILLANE_DATA_FILES)
foreach(name Presets.xml Scenarios.xml)
    set(source ${PROJECT_SOURCE_DIR}/assets/${name})
    add_custom_command(OUTPUT ${QUILLANE_DATA_DIR}/${name} DEPENDS ${source} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${QUILLANE_DATA_DIR}/${name})
    list(APPEND QUILLANE_DATA_FILES ${QUILLANE_DATA_DIR}/${name})
endforeach()
add_custom_target(data_files ALL DEPENDS ${QUILLANE_DATA_FILES})
