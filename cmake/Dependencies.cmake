# SDL2 and its companion libraries, fontconfig: all from Debian's -dev packages.
if(EMSCRIPTEN)
  include(WebDependencies)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(KOIKOI_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image fontconfig)
add_library(koikoi::sdl ALIAS PkgConfig::KOIKOI_SDL)
# The tests and benchmarks need GTest and Google Benchmark (tools/setup.sh
# installs them; tools/setup.sh run does not). BUILD_TESTING is on when both
# are there at the first configure; asked for without them, configuring stops.
find_package(GTest QUIET)
find_package(benchmark QUIET)
if(GTest_FOUND AND benchmark_FOUND)
  set(_tests_default ON)
else()
  set(_tests_default OFF)
endif()
option(BUILD_TESTING "Build the tests and benchmarks (needs GTest and Google Benchmark)" ${_tests_default})
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
