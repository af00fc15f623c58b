# What the Windows cross-build takes from the Linux host, and how its programs run here.
# Only the kit is searched for libraries; the two header-only or source-only pieces below come
# from the host's packages without putting the host's include folder on the cross compiler's path.
set(GW_WITH_BENCH OFF)
# GCC 12 sees overlapping copies inside std::string that cannot happen (its bug 105329); only
# the MinGW build's inlining trips over it.
add_compile_options(-Wno-restrict)

# nlohmann/json: its headers alone, seen through a folder that holds nothing else.
set(gw_host_json_dir ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${gw_host_json_dir})
file(CREATE_LINK /usr/include/nlohmann ${gw_host_json_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${gw_host_json_dir}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${gw_host_json_dir})

# GoogleTest: the host ships its sources, built here with the cross compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

# Tests and build-time helpers run under Wine with the kit's DLLs, plugins and QML modules.
find_program(GW_WINE wine REQUIRED)
set(GW_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE PATH "Wine profile the tests run in")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
