# One test executable per *_test.cpp file, so a test links exactly the layer it checks.
function(gw_add_gtests layer_lib)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(source IN LISTS test_sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${ARGN})
    target_link_libraries(${name} PRIVATE ${layer_lib} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    gw_register_gtest(${name})
  endforeach()
endfunction()

# Natively every case is a test of its own; the extra arguments go to gtest_discover_tests.
# Under Wine every process start costs a profile load: one run per program instead.
function(gw_register_gtest name)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 ${ARGN})
  endif()
endfunction()
