# -DKOIKOI_FUZZ=ON (clang only) builds the libFuzzer targets under fuzz/:
# every library gets the fuzzer's coverage and the address and
# undefined-behaviour sanitizers, and a sanitizer report stops the run.
option(KOIKOI_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(KOIKOI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KOIKOI_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
