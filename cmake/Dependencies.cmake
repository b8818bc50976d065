# SDL2 and its companion libraries, fontconfig: all from Debian's -dev packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KOIKOI_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image fontconfig)
add_library(koikoi::sdl ALIAS PkgConfig::KOIKOI_SDL)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
