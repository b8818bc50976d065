# `cmake --install BUILD --prefix P` lays the game out as a desktop expects:
#   P/bin/koikoi                                      the game
#   P/share/koikoi/                                   its pictures, sounds and texts
#   P/share/applications/${KOIKOI_APP_ID}.desktop     the menu entry
#   P/share/icons/hicolor/NxN/apps/${KOIKOI_APP_ID}.png
#   P/share/metainfo/${KOIKOI_APP_ID}.metainfo.xml   what software centres show
#   P/share/man/man6/koikoi.6.gz                      the manual page
# The game finds share/koikoi from its own folder (src/app/AssetFolder.h keeps
# the same relative path), so the installed tree works wherever it is moved.
set(KOIKOI_APP_ID org.koikoi.koikoi)
set(KOIKOI_RELEASE_DATE 2026-12-23)  # of the version in project()
set(KOIKOI_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS koikoi RUNTIME DESTINATION bin)
install(DIRECTORY ${KOIKOI_ASSET_DIR}/ DESTINATION share/koikoi)

# The hicolor icons are the generated 512 x 512 app icon scaled down. The step
# runs at every build (it takes a few milliseconds), so a redrawn icon is never
# missed, and after the pictures are made.
set(KOIKOI_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(koikoi_iconsizes tools/icon/main.cpp tools/art/Image.cpp)
target_link_libraries(koikoi_iconsizes PRIVATE koikoi::sdl)
koikoi_warnings(koikoi_iconsizes)
set(_icon_files)
foreach(size ${KOIKOI_ICON_SIZES})
  set(_icon ${KOIKOI_ICON_DIR}/${size}x${size}/apps/${KOIKOI_APP_ID}.png)
  list(APPEND _icon_files ${_icon})
  install(FILES ${_icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(koikoi_icons ALL
  COMMAND koikoi_iconsizes ${KOIKOI_ASSET_DIR}/pictures/ui/appIcon.png ${KOIKOI_ICON_DIR}
          ${KOIKOI_APP_ID} ${KOIKOI_ICON_SIZES}
  BYPRODUCTS ${_icon_files}
  COMMENT "Scaling the app icon to the desktop's sizes"
  VERBATIM)
add_dependencies(koikoi_icons koikoi_assets)

install(FILES packaging/koikoi.desktop
  DESTINATION share/applications RENAME ${KOIKOI_APP_ID}.desktop)
configure_file(packaging/koikoi.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${KOIKOI_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KOIKOI_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page, compressed as Debian keeps them (gzip -9n: no name, no time).
set(_man ${CMAKE_BINARY_DIR}/packaging/koikoi.6)
find_program(KOIKOI_GZIP gzip)
if(KOIKOI_GZIP)
  add_custom_command(OUTPUT ${_man}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/koikoi.6 ${_man}
    COMMAND ${KOIKOI_GZIP} -9nf ${_man}
    DEPENDS packaging/koikoi.6
    VERBATIM)
  add_custom_target(koikoi_manual ALL DEPENDS ${_man}.gz)
  install(FILES ${_man}.gz DESTINATION share/man/man6)
else()
  install(FILES packaging/koikoi.6 DESTINATION share/man/man6)
endif()
