# Pictures are drawn from SVG at build time, on the build machine, for every system the program is
# built for: no build of the program reads SVG, and none links QtSvg. The tools (tools/pictures)
# are an external project built with the build machine's compiler and Qt, so they run even when
# the program is cross-built; the build machine needs QtSvg (qt6-svg-dev), the target does not.
include(ExternalProject)
get_filename_component(gw_sources ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

if(CMAKE_CROSSCOMPILING)
  # The cross toolchain's compilers make programs the build machine cannot run.
  find_program(GW_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The build machine's C++ compiler, for the picture tools")
  # Qt's cross toolchains name the build machine's Qt; otherwise it is where the system keeps it.
  if(QT_HOST_PATH)
    set(gw_host_prefix ${QT_HOST_PATH})
  else()
    set(gw_host_prefix /usr)
  endif()
else()
  set(GW_HOST_CXX ${CMAKE_CXX_COMPILER})
  set(gw_host_prefix "${CMAKE_PREFIX_PATH}")
endif()
string(REPLACE ";" "|" gw_host_prefix "${gw_host_prefix}")

set(gw_picture_tools_dir ${PROJECT_BINARY_DIR}/picture-tools)
set(GW_RASTERISE ${gw_picture_tools_dir}/rasterise)
set(GW_MASCOT_SVG ${gw_picture_tools_dir}/mascot_svg)
set(GW_RENDER_ICONS ${gw_picture_tools_dir}/render_icons)
ExternalProject_Add(picture_tools
  SOURCE_DIR ${gw_sources}/tools/pictures
  BINARY_DIR ${gw_picture_tools_dir}
  PREFIX ${PROJECT_BINARY_DIR}/picture-tools-project
  LIST_SEPARATOR |
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${GW_HOST_CXX}
    -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    "-DCMAKE_PREFIX_PATH=${gw_host_prefix}"
    -DGW_SOURCE_DIR=${gw_sources}
  # Its own build decides whether anything changed; the pictures are redrawn only if a tool was.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${GW_RASTERISE} ${GW_MASCOT_SVG} ${GW_RENDER_ICONS}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD OFF)

# gw_add_pictures(<target> <resource name> PREFIX <prefix> SIZES <px>... PICTURES <name> <svg>...)
# Draws each SVG at each of SIZES at 1x and 2x into the target's resources, as
# `:<prefix>/<name>/<pixels>.png`. One command per picture, so a changed drawing redraws only itself.
function(gw_add_pictures target resource_name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "SIZES;PICTURES")
  set(pixel_sizes)
  foreach(size IN LISTS arg_SIZES)
    math(EXPR double "${size} * 2")
    list(APPEND pixel_sizes ${size} ${double})
  endforeach()
  list(REMOVE_DUPLICATES pixel_sizes)
  list(SORT pixel_sizes COMPARE NATURAL)
  list(JOIN pixel_sizes " " shown_sizes)

  set(out_dir ${PROJECT_BINARY_DIR}/pictures/${resource_name})
  set(pngs)
  list(LENGTH arg_PICTURES count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR svg_index "${index} + 1")
    list(GET arg_PICTURES ${index} name)
    list(GET arg_PICTURES ${svg_index} svg)
    list(TRANSFORM pixel_sizes REPLACE "(.+)" "${out_dir}/${name}/\\1.png" OUTPUT_VARIABLE outputs)
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${GW_RASTERISE} ${svg} ${out_dir}/${name} ${pixel_sizes}
      DEPENDS ${svg} ${GW_RASTERISE} picture_tools
      COMMENT "Drawing ${name} at ${shown_sizes} px"
      VERBATIM)
    list(APPEND pngs ${outputs})
  endforeach()
  set_source_files_properties(${pngs} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} ${resource_name} PREFIX ${arg_PREFIX} BASE ${out_dir} FILES ${pngs})
endfunction()

# gw_add_tray_pictures(<target>): the idle bird the tray shows, at the panel sizes desktops use
# (16 to 32 px), as `:/tray/mascot/<pixels>.png`.
function(gw_add_tray_pictures target)
  set(svg ${CMAKE_CURRENT_BINARY_DIR}/tray-mascot.svg)
  add_custom_command(OUTPUT ${svg}
    COMMAND ${GW_MASCOT_SVG} ${svg}
    DEPENDS ${GW_MASCOT_SVG} picture_tools
    VERBATIM)
  gw_add_pictures(${target} gw_tray PREFIX /tray SIZES 16 22 24 32 PICTURES mascot ${svg})
endfunction()
