# Compiler settings and third-party headers, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(QUILLANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUILLANE_FUZZ "Build the fuzzers, and everything with the coverage that guides them (needs clang)" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# A replay must drive the same path on every build, so the compiler may not fuse multiplications with additions.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(QUILLANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(QUILLANE_FUZZ)
    # Edges only: tracing every comparison would slow the frames severalfold, and the mutator knows the numbers to try.
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

# The header-only libraries, through a folder of links: Emscripten must not see the rest of /usr/include.
add_library(third_party INTERFACE)
set(third_party_dir ${CMAKE_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${third_party_dir})
foreach(library stb rapidxml fmt utf8cpp)
    # Not on the default paths, where "fmt" is also a program.
    find_path(${library}_PARENT ${library} PATHS /usr/local/include /usr/include
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_PARENT}/${library} ${third_party_dir}/${library} SYMBOLIC)
endforeach()
target_include_directories(third_party SYSTEM INTERFACE ${third_party_dir})
target_compile_definitions(third_party INTERFACE FMT_HEADER_ONLY)

# quillane_library(<name> <folder> [<dependency>...]): a static library of every source under the folder but main.cpp.
function(quillane_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
