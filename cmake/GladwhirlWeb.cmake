# The browser build. The SDK's toolchain puts its own prefix first, so SQLite and ICU are the
# WebAssembly copies. The JSON library is header-only and comes from the build machine, through a
# folder of its own: the machine's whole include folder must not shadow the SDK's headers.
find_path(GW_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/json-include)
file(CREATE_LINK ${GW_JSON_INCLUDE}/nlohmann ${PROJECT_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PROJECT_BINARY_DIR}/json-include)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc data)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2)
qt_standard_project_setup()
# Store actions report failures by throwing; the SDK's default would make every throw abort the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(CMAKE_AUTOUIC OFF)

set(GW_HOST_LIBRARY gw_web)
add_subdirectory(src/core)
add_subdirectory(src/storage)
add_subdirectory(src/app)
include(cmake/GladwhirlPictures.cmake)
add_subdirectory(src/host)
add_subdirectory(src/web)
add_subdirectory(qml/Gladwhirl)
add_subdirectory(src/web/page)
include(cmake/GladwhirlWebTests.cmake)
