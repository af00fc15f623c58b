# A second build that checks memory use and undefined behaviour while the non-Qt layers' tests
# run. Qt's libraries are not instrumented, so the host and the screens stay out of it.
option(GW_SANITIZE "Build the non-Qt layers with AddressSanitizer and UBSan" OFF)
if(GW_SANITIZE)
  set(GW_WITH_QT OFF)
  set(GW_WITH_BENCH OFF)
  # -O1 and line tables only: readable stack traces at about half the build time of -O2 -g.
  set(gw_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -O1 -gline-tables-only)
  # With clang the same build also carries the fuzz targets: every library gets libFuzzer's
  # coverage hooks so the fuzzer can steer by them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND gw_sanitize_flags -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${gw_sanitize_flags})
  add_link_options(${gw_sanitize_flags})
endif()
