# Renders the SVG sources in assets/art and packs them into the two atlases, the splash picture and the icon.

# Every picture that the program asks for. A number gives the pixels per unit of the names after it: about enough for
# the largest use on a stage shown at 2.4 pixels per unit, and a power of two where a picture is shown at its own size,
# so that one of its mipmaps matches an unscaled stage pixel for pixel.
set(app_pictures
    1 ArrowKeysToDrive CabRoof Empty
    2 StrokedRectangle2px StrokedRectangle4px TextInput60 TextInputFocused60 Trailer
    2.25 PauseButton PlayButton RewindButton StopButton
    2.5 FolderIcon GasPedalIcon OpenFolderIcon RoundButton SliderNub SteeringIcon TurningDiameter
    4 Arrow BackButton CaretDown CaretUp CheckDeselected CheckSelected CollisionDot DeleteIcon DropdownIcon EditIcon
      ExportIcon ForwardButton ImportIcon InfoIcon TextInput20 TextInputFocused20 UpButton)
set(theme_pictures
    1 header-background-skin tab-down-skin tab-selected-skin tab-selected-disabled-skin
    2 background-down-skin background-focused-skin background-inset-skin
      button-up-skin button-down-skin button-disabled-skin button-selected-up-skin button-selected-disabled-skin
      button-call-to-action-up-skin button-call-to-action-down-skin button-danger-up-skin button-danger-down-skin
      button-back-up-skin button-back-down-skin button-back-disabled-skin
      button-forward-up-skin button-forward-down-skin button-forward-disabled-skin
      callout-arrow-top-skin callout-arrow-right-skin callout-arrow-bottom-skin callout-arrow-left-skin
      list-item-up-skin list-item-selected-skin list-accessory-drill-down-icon
      list-inset-item-first-up-skin list-inset-item-first-selected-skin
      list-inset-item-last-up-skin list-inset-item-last-selected-skin
      list-inset-item-single-up-skin list-inset-item-single-selected-skin
      page-indicator-normal-skin page-indicator-selected-skin
      picker-list-icon picker-list-icon-disabled picker-list-item-selected-icon
      radio-selected-up-icon radio-selected-down-icon radio-selected-disabled-icon search-icon search-icon-disabled
    4 background-skin background-disabled-skin background-popup-skin check-selected-disabled-icon
      horizontal-scroll-bar-thumb-skin vertical-scroll-bar-thumb-skin)
set(splash_scale 1) # every pixel of it is paid for at each start, in time and in memory
set(splash_quality 90)

set(art_sources ${PROJECT_SOURCE_DIR}/assets/art)
set(art_dir ${CMAKE_BINARY_DIR}/art)
set(atlas_packer ${art_dir}/packer/atlas-packer)
file(MAKE_DIRECTORY ${art_dir}/app ${art_dir}/theme ${art_dir}/packer ${QUILLANE_DATA_DIR})

find_program(QUILLANE_RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
if(CMAKE_CROSSCOMPILING)
    find_program(QUILLANE_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
else()
    set(QUILLANE_HOST_CXX ${CMAKE_CXX_COMPILER})
endif()

# The packer runs during the build, so it is no ordinary target: whatever the preset, it is made for this machine,
# optimised and without sanitizers.
function(quillane_build_atlas_packer)
    set(dir ${PROJECT_SOURCE_DIR}/tools/atlas_packer)
    foreach(name atlas image main)
        set(object ${art_dir}/packer/${name}.o)
        add_custom_command(OUTPUT ${object}
            COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${QUILLANE_HOST_CXX} -std=c++20 -O1 -ffp-contract=off
                    -Wall -Wextra -c ${dir}/${name}.cpp -o ${object}
            DEPENDS ${dir}/${name}.cpp ${dir}/atlas.h ${dir}/image.h
            VERBATIM)
        list(APPEND objects ${object})
    endforeach()
    add_custom_command(OUTPUT ${atlas_packer}
        COMMAND ${QUILLANE_HOST_CXX} ${objects} -lz -o ${atlas_packer}
        DEPENDS ${objects}
        VERBATIM)
endfunction()

function(quillane_render_svg name scale png)
    set(svg ${art_sources}/${name}.svg)
    if(NOT EXISTS ${svg})
        message(FATAL_ERROR "The picture ${svg} is missing")
    endif()
    add_custom_command(OUTPUT ${png}
        COMMAND ${QUILLANE_RSVG_CONVERT} --zoom ${scale} --output ${png} ${svg}
        DEPENDS ${svg}
        VERBATIM)
endfunction()

# Makes <output>.png and <output>.xml from one of the lists above, whose sources lie in assets/art/<folder>.
function(quillane_pack_atlas output folder)
    foreach(word IN LISTS ARGN)
        if(word MATCHES "^[0-9.]+$")
            set(scale ${word})
        else()
            set(png ${art_dir}/${folder}/${word}.png)
            quillane_render_svg(${folder}/${word} ${scale} ${png})
            list(APPEND pngs ${png})
            list(APPEND pairs ${scale} ${png})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${output}.png ${output}.xml
        COMMAND ${atlas_packer} pack ${output}.png ${output}.xml ${pairs}
        DEPENDS ${atlas_packer} ${pngs}
        VERBATIM)
endfunction()

quillane_build_atlas_packer()
quillane_pack_atlas(${QUILLANE_DATA_DIR}/Atlas app ${app_pictures})
quillane_pack_atlas(${art_dir}/ThemeAtlas theme ${theme_pictures})
quillane_render_svg(icon 1 ${art_dir}/Icon.png)
quillane_render_svg(splash ${splash_scale} ${art_dir}/Splash.png)
add_custom_command(OUTPUT ${QUILLANE_DATA_DIR}/Splash.jpg
    COMMAND ${atlas_packer} jpeg ${splash_quality} ${art_dir}/Splash.png ${QUILLANE_DATA_DIR}/Splash.jpg
    DEPENDS ${atlas_packer} ${art_dir}/Splash.png
    VERBATIM)

add_custom_target(art ALL DEPENDS
    ${QUILLANE_DATA_DIR}/Atlas.png ${QUILLANE_DATA_DIR}/Atlas.xml ${QUILLANE_DATA_DIR}/Splash.jpg
    ${art_dir}/ThemeAtlas.png ${art_dir}/ThemeAtlas.xml ${art_dir}/Icon.png)

quillane_embed(embedded_art art
    ATLAS_PNG ${QUILLANE_DATA_DIR}/Atlas.png
    ATLAS_XML ${QUILLANE_DATA_DIR}/Atlas.xml
    SPLASH_JPG ${QUILLANE_DATA_DIR}/Splash.jpg
    THEME_ATLAS_PNG ${art_dir}/ThemeAtlas.png
    THEME_ATLAS_XML ${art_dir}/ThemeAtlas.xml
    ICON_PNG ${art_dir}/Icon.png)
add_dependencies(embedded_art art)
