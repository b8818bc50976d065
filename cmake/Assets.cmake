# The game's pictures and sounds are made at build time by our own generators
# in tools/, into ${KOIKOI_ASSET_DIR}. Text resources are copied from assets/.
set(KOIKOI_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
target_compile_definitions(koikoi_engine PUBLIC KOIKOI_ASSET_DIR="${KOIKOI_ASSET_DIR}")
target_compile_definitions(koikoi_art PUBLIC KOIKOI_ASSET_DIR="${KOIKOI_ASSET_DIR}")

# Each generator links only what it draws with, so an edit to the rules or
# the game does not make every picture and sound again.
set(koikoi_artgen_links koikoi_art koikoi::sdl)
# The music loops are coded to Ogg Vorbis with libvorbisenc (Debian's
# libvorbis-dev, which libsdl2-mixer-dev brings along).
pkg_check_modules(KOIKOI_VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)
set(koikoi_soundgen_links PkgConfig::KOIKOI_VORBIS)

set(_asset_stamps)
foreach(gen art sound)
  file(GLOB_RECURSE _gen_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/${gen}/*.cpp)
  if(_gen_sources)
    add_executable(koikoi_${gen}gen ${_gen_sources})
    target_link_libraries(koikoi_${gen}gen PRIVATE ${koikoi_${gen}gen_links})
    target_include_directories(koikoi_${gen}gen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    koikoi_warnings(koikoi_${gen}gen)
    set(_stamp ${CMAKE_BINARY_DIR}/${gen}.stamp)
    add_custom_command(OUTPUT ${_stamp}
      COMMAND koikoi_${gen}gen ${KOIKOI_ASSET_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
      DEPENDS koikoi_${gen}gen
      COMMENT "Generating ${gen} assets")
    list(APPEND _asset_stamps ${_stamp})
  endif()
endforeach()

file(GLOB_RECURSE _text_assets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/text/*)
set(_text_outputs)
foreach(f ${_text_assets})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/assets/text ${f})
  add_custom_command(OUTPUT ${KOIKOI_ASSET_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${KOIKOI_ASSET_DIR}/${rel}
    DEPENDS ${f})
  list(APPEND _text_outputs ${KOIKOI_ASSET_DIR}/${rel})
endforeach()

add_custom_target(koikoi_assets ALL DEPENDS ${_asset_stamps} ${_text_outputs})
add_dependencies(koikoi koikoi_assets)
