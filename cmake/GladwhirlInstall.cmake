# What `cmake --install` lays out, the checks a distribution runs on it, and the Debian package.
# Windows is packaged its own way.
if(WIN32)
  return()
endif()
include(GNUInstallDirs)

set(GW_APP_ID app.gladwhirl.desktop)
set(GW_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(GW_DESKTOP_ENTRY ${PROJECT_SOURCE_DIR}/resources/${GW_APP_ID}.desktop)
set(GW_METAINFO ${GW_PACKAGING_DIR}/${GW_APP_ID}.metainfo.xml)

# The icons are drawn from the mascot's one outline at build time, so they cannot drift from it,
# by a picture tool of the build machine (cmake/GladwhirlPictures.cmake).
set(GW_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(icon_files ${GW_ICON_DIR}/scalable/apps/${GW_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND icon_files ${GW_ICON_DIR}/${size}x${size}/apps/${GW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GW_RENDER_ICONS} ${GW_ICON_DIR}
  DEPENDS ${GW_RENDER_ICONS} picture_tools
  COMMENT "Drawing the application icons")

# Debian wants the changelog and the manual page compressed, reproducibly (no name, no time).
set(GW_DOC_DIR ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${GW_DOC_DIR}/changelog.Debian.gz ${GW_DOC_DIR}/gladwhirl.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GW_DOC_DIR}
  COMMAND gzip -9nc ${GW_PACKAGING_DIR}/changelog.Debian > ${GW_DOC_DIR}/changelog.Debian.gz
  COMMAND gzip -9nc ${GW_PACKAGING_DIR}/gladwhirl.1 > ${GW_DOC_DIR}/gladwhirl.1.gz
  DEPENDS ${GW_PACKAGING_DIR}/changelog.Debian ${GW_PACKAGING_DIR}/gladwhirl.1)
add_custom_target(install_files ALL
  DEPENDS ${icon_files} ${GW_DOC_DIR}/changelog.Debian.gz ${GW_DOC_DIR}/gladwhirl.1.gz)

# Relocations resolved and made read-only at start, as distributions build their programs.
foreach(target gladwhirl gladwhirl-sound)
  target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
endforeach()
install(TARGETS gladwhirl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS gladwhirl-sound LIBRARY DESTINATION ${GW_SOUND_MODULE_DIR})
install(FILES ${GW_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GW_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GW_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${GW_DOC_DIR}/gladwhirl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${GW_PACKAGING_DIR}/copyright ${GW_DOC_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gladwhirl)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME packaging_desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${GW_DESKTOP_ENTRY})
# --no-net: the screenshots are checked for their form, not fetched.
add_test(NAME packaging_metainfo_valid
  COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${GW_METAINFO})

include(${CMAKE_CURRENT_LIST_DIR}/GladwhirlPackage.cmake)
