# The rules, storage and app suites compiled to WebAssembly and run under Node: one program per
# layer, built only on request (target web-unit-tests) so that `make web` stays the page alone.
# GoogleTest comes from the build machine's sources, compiled here with emscripten.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# The page runtime has no threads.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The suites are checks, not the page: at -O1 they build in about a seventh less time than at the
# page's -O2 and run just as fast.
set(gw_web_test_options -O1)
# Node's own file system reaches the stored sample databases and the temporary folders the
# storage tests write to; the app suite outgrows the default 16 MB heap; and the runtime ends with
# main, as a native program does: static destructors and exit handlers run, stdio is flushed.
set(gw_web_test_link_options -O1 -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1)

add_custom_target(web-unit-tests)
foreach(layer core storage app)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${layer}/*_test.cpp)
  set(name gw_${layer}_tests)
  add_executable(${name} EXCLUDE_FROM_ALL ${sources})
  # The static ICU wants its data library beside it.
  target_link_libraries(${name} PRIVATE gw_${layer} ICU::data gtest gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/${layer}
                                             ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE GW_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_compile_options(${name} PRIVATE ${gw_web_test_options})
  target_link_options(${name} PRIVATE ${gw_web_test_link_options})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF
                                           RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests-wasm)
  add_dependencies(web-unit-tests ${name})
endforeach()
