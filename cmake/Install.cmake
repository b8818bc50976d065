# `cmake --install BUILD --prefix P` lays the game out as a desktop expects
# (GNUInstallDirs names the folders; Debian keeps games in P/games):
#   P/games/koikoi                                    the game
#   P/share/koikoi/                                   its pictures, sounds and texts
#   P/share/applications/${KOIKOI_APP_ID}.desktop     the menu entry
#   P/share/icons/hicolor/NxN/apps/${KOIKOI_APP_ID}.png
#   P/share/metainfo/${KOIKOI_APP_ID}.metainfo.xml   what software centres show
#   P/share/man/man6/koikoi.6.gz                      the manual page
#   P/share/doc/koikoi{,-data}/                       licence (copyright) and changelog
# The game finds share/koikoi from its own folder (the relative path is built
# into src/app/AssetFolder.cpp), so the installed tree works wherever it is
# moved. The files go in two components, one package each (Package.cmake):
# `game`, what depends on the machine, and `data`, the same on every machine.
set(KOIKOI_APP_ID org.koikoi.koikoi)
set(KOIKOI_RELEASE_DATE 2026-12-23)  # of the version in project()
set(KOIKOI_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the game's binary goes (games)")
include(GNUInstallDirs)
set(KOIKOI_INSTALL_ASSETDIR ${CMAKE_INSTALL_DATADIR}/koikoi)
file(RELATIVE_PATH _assets_from_binary /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KOIKOI_INSTALL_ASSETDIR})
set_property(SOURCE src/app/AssetFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "KOIKOI_INSTALLED_ASSETS=\"${_assets_from_binary}\"")

install(TARGETS koikoi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${KOIKOI_ASSET_DIR}/ DESTINATION ${KOIKOI_INSTALL_ASSETDIR} COMPONENT data)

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
  install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    COMPONENT game)
endforeach()
add_custom_target(koikoi_icons ALL
  COMMAND koikoi_iconsizes ${KOIKOI_ASSET_DIR}/pictures/ui/appIcon.png ${KOIKOI_ICON_DIR}
          ${KOIKOI_APP_ID} ${KOIKOI_ICON_SIZES}
  BYPRODUCTS ${_icon_files}
  COMMENT "Scaling the app icon to the desktop's sizes"
  VERBATIM)
add_dependencies(koikoi_icons koikoi_assets)

install(FILES packaging/koikoi.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${KOIKOI_APP_ID}.desktop COMPONENT game)
configure_file(packaging/koikoi.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${KOIKOI_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KOIKOI_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# The manual page and the changelog, compressed as Debian keeps them (gzip
# -9n: no name, no time, so two builds give the same bytes).
include(Maintainer)
find_program(KOIKOI_GZIP gzip REQUIRED)
set(_man ${CMAKE_BINARY_DIR}/packaging/koikoi.6)
set(_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(packaging/changelog.in ${_changelog} @ONLY)
add_custom_command(OUTPUT ${_man}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/koikoi.6 ${_man}
  COMMAND ${KOIKOI_GZIP} -9nf ${_man}
  DEPENDS packaging/koikoi.6
  VERBATIM)
add_custom_command(OUTPUT ${_changelog}.gz
  COMMAND ${KOIKOI_GZIP} -9nkf ${_changelog}
  DEPENDS ${_changelog}
  VERBATIM)
add_custom_target(koikoi_manual ALL DEPENDS ${_man}.gz ${_changelog}.gz)
install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
foreach(component game data)
  set(_doc ${CMAKE_INSTALL_DATADIR}/doc/koikoi)
  if(component STREQUAL "data")
    set(_doc ${_doc}-data)
  endif()
  install(FILES packaging/copyright ${_changelog}.gz DESTINATION ${_doc} COMPONENT ${component})
endforeach()
