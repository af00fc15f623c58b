# The Windows program's icon and version, and its two downloads under dist/: a portable zip
# and a per-user installer.
enable_language(RC)
set(gw_win ${PROJECT_BINARY_DIR}/windows)
set(gw_windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)

# The icon comes from the same drawing as the Linux icons, by the build machine's picture tools.
find_program(GW_MAGICK convert REQUIRED)
set(GW_ICO ${gw_win}/gladwhirl.ico)
set(gw_icon_pngs)
foreach(size 16 24 32 48 64 256)
  list(APPEND gw_icon_pngs ${gw_win}/icons/${size}x${size}/apps/app.gladwhirl.desktop.png)
endforeach()
add_custom_command(OUTPUT ${GW_ICO}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GW_RENDER_ICONS}
          ${gw_win}/icons
  COMMAND ${GW_MAGICK} ${gw_icon_pngs} ${GW_ICO}
  DEPENDS picture_tools
  COMMENT "Drawing the Windows icon")
configure_file(${gw_windows_packaging}/gladwhirl.rc.in ${gw_win}/gladwhirl.rc @ONLY)
target_sources(gladwhirl PRIVATE ${gw_win}/gladwhirl.rc)
set_source_files_properties(${gw_win}/gladwhirl.rc TARGET_DIRECTORY gladwhirl
                            PROPERTIES OBJECT_DEPENDS ${GW_ICO})
add_custom_target(gladwhirl-icon DEPENDS ${GW_ICO})
add_dependencies(gladwhirl gladwhirl-icon)

set(GW_DIST ${PROJECT_BINARY_DIR}/dist)
set(GW_PORTABLE ${GW_DIST}/Gladwhirl)
set(GW_ZIP ${GW_DIST}/Gladwhirl-${PROJECT_VERSION}-win64.zip)
set(GW_SETUP ${GW_DIST}/Gladwhirl-${PROJECT_VERSION}-setup.exe)
find_program(GW_ZIP_TOOL zip REQUIRED)
find_program(GW_MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${GW_ZIP}
  COMMAND ${gw_windows_packaging}/deploy.sh ${GW_WIN64_SDK_PREFIX} ${PROJECT_BINARY_DIR}
          ${GW_PORTABLE} ${PROJECT_SOURCE_DIR}/qml
  COMMAND ${CMAKE_COMMAND} -E rm -f ${GW_ZIP}
  COMMAND ${GW_ZIP_TOOL} -q -r -9 ${GW_ZIP} Gladwhirl
  WORKING_DIRECTORY ${GW_DIST}
  DEPENDS gladwhirl gladwhirl-sound ${gw_windows_packaging}/deploy.sh
  COMMENT "Laying out the portable program and packing it")
add_custom_command(OUTPUT ${GW_SETUP}
  COMMAND ${GW_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${GW_PORTABLE}
          -DOUTFILE=${GW_SETUP} -DICON=${GW_ICO} ${gw_windows_packaging}/installer.nsi
  DEPENDS ${GW_ZIP} ${GW_ICO} ${gw_windows_packaging}/installer.nsi
  COMMENT "Making the installer")
add_custom_target(windows-packages DEPENDS ${GW_ZIP} ${GW_SETUP})
