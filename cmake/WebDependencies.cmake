# The browser build's libraries: SDL2 and its companions, built from Debian's
# source packages by tools/web/libs.sh into KOIKOI_WEB_PREFIX. They are linked
# by path: Emscripten turns -lSDL2_mixer and the like into its own ports,
# which download from the internet. There is no fontconfig in a browser; the
# fonts are subsets shipped with the assets.
set(KOIKOI_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/libs/prefix" CACHE PATH
  "Where tools/web/libs.sh installed the browser build's libraries")
set(_web_libs SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype png16 z SDL2)
add_library(koikoi_web_sdl INTERFACE)
foreach(lib ${_web_libs})
  set(_file ${KOIKOI_WEB_PREFIX}/lib/lib${lib}.a)
  if(NOT EXISTS ${_file})
    message(FATAL_ERROR "${_file} is missing: run tools/web/libs.sh (tools/web.sh does)")
  endif()
  target_link_libraries(koikoi_web_sdl INTERFACE ${_file})
endforeach()
# SDL's headers by their own folder first: Emscripten's sysroot also carries SDL1's.
target_include_directories(koikoi_web_sdl INTERFACE ${KOIKOI_WEB_PREFIX}/include/SDL2 ${KOIKOI_WEB_PREFIX}/include)
target_compile_definitions(koikoi_web_sdl INTERFACE KOIKOI_NO_FONTCONFIG)
add_library(koikoi::sdl ALIAS koikoi_web_sdl)
