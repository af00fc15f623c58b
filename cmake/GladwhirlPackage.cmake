# `make package`: a .deb whose shared-library dependencies come from dpkg-shlibdeps on the
# binary itself. QML modules are loaded at run time, where dpkg-shlibdeps cannot see them, so
# they are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gladwhirl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Gladwhirl)
set(CPACK_PACKAGE_CONTACT "Gladwhirl <hello@gladwhirl.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gentle focus for busy minds")
# CPack puts the summary above this as the synopsis line and indents every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gladwhirl is a focus-and-habit companion for people who find it hard
to start, switch and stop work. It lays out a session of work blocks with
today's tasks first and tiny healthy habits or breaks in between, and runs
each block on a gentle countdown. Everything stays on the computer.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://gladwhirl.app/)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A Debian revision: the package is not built from a Debian source of its own.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The QML modules are loaded by the engine, not linked, so shlibdeps cannot see them; nor can it
# see the Wayland platform plugin, which Qt loads in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-wayland, qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-templates, qml6-module-qtquick-window")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
