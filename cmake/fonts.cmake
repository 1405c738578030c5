# The five faces of Open Sans, cut down to Latin text and built into the program as `embedded_fonts`.

find_program(PYFTSUBSET pyftsubset PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(OPEN_SANS_DIR OpenSans-Regular.ttf PATHS /usr/share/fonts/truetype/open-sans NO_CMAKE_FIND_ROOT_PATH REQUIRED)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
foreach(face Light Regular Semibold Bold Italic)
    set(source ${OPEN_SANS_DIR}/OpenSans-${face}.ttf)
    set(subset ${CMAKE_BINARY_DIR}/fonts/OpenSans-${face}.ttf)
    # The empty GPOS table goes because it hides the kerning table from stb_truetype.
    add_custom_command(OUTPUT ${subset} DEPENDS ${source} VERBATIM
        COMMAND ${PYFTSUBSET} ${source} --output-file=${subset} --no-hinting --legacy-kern --notdef-outline
                --drop-tables+=GPOS,GSUB,GDEF --unicodes=20-17F,2013-2014,2018-201E,2022,2026,20AC,2122,2212,FFFD)
    string(TOUPPER OPEN_SANS_${face} name)
    list(APPEND faces ${name} ${subset})
endforeach()
quillane_embed(embedded_fonts fonts ${faces})

# The notice that goes wherever the fonts go.
set(OPEN_SANS_NOTICE ${QUILLANE_DATA_DIR}/OpenSans-LICENSE.txt)
find_file(APACHE_LICENCE Apache-2.0 PATHS /usr/share/common-licenses NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(READ ${APACHE_LICENCE} licence)
file(CONFIGURE OUTPUT ${OPEN_SANS_NOTICE} CONTENT
"This program contains the Open Sans fonts, cut down to Latin text.
Digitized data copyright (c) 2010-2011, Google Corporation.
${licence}")
