# quillane_embed(<target> <group> <NAME> <file> [<NAME> <file>]...)
#
# Builds files into the program: a static library whose header "embedded/<group>.h" declares a ByteView
# quillane::embedded::<NAME> for each. Every file is an object of its own, so a program carries only those it uses.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ ${INPUT} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    file(WRITE ${OUTPUT} "#include \"embedded/${GROUP}.h\"
static const unsigned char DATA[] = \"${bytes}\";
const quillane::ByteView quillane::embedded::${NAME}{DATA, sizeof DATA - 1};
")
    return()
endif()

function(quillane_embed target group)
    set(root ${CMAKE_BINARY_DIR}/generated)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set(header "#pragma once\n#include \"platform/runtime/bytes.h\"\nnamespace quillane::embedded {\n")
    while(ARGN)
        list(POP_FRONT ARGN name file)
        set(source ${root}/embedded/${group}_${name}.cpp)
        add_custom_command(OUTPUT ${source} DEPENDS ${file} ${script} VERBATIM
            COMMAND ${CMAKE_COMMAND} -DGROUP=${group} -DNAME=${name} -DINPUT=${file} -DOUTPUT=${source} -P ${script})
        list(APPEND sources ${source})
        string(APPEND header "extern const ByteView ${name};\n")
    endwhile()
    file(CONFIGURE OUTPUT ${root}/embedded/${group}.h CONTENT "${header}}\n")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root} ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE -Wno-overlength-strings)
endfunction()
