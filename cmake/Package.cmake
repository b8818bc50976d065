# `cpack -G DEB` (run in the build folder) makes two packages of what
# `cmake --install` lays out, under /usr:
#   koikoi_<version>_<arch>.deb     the game, its menu entry, icons, metadata
#                                   and manual page;
#   koikoi-data_<version>_all.deb   its pictures, sounds and texts, the same
#                                   bytes on every architecture.
# dpkg-shlibdeps turns the libraries the game links (the SDL2 family,
# fontconfig, the C++ runtime) into dependencies with their versions; the
# fonts the game sets its text in are named by hand, as nothing links them.
# The binary is stripped of its symbols and of the .comment and .note
# sections (StripPackage.cmake), and every file and the archives carry the
# time of SOURCE_DATE_EPOCH, by default the changelog's date
# (PackageTimes.cmake), so two builds give the same packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koikoi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KOIKOI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KOIKOI_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(KOIKOI_HOMEPAGE "" CACHE STRING "The Homepage field of the packages (empty: none)")
if(KOIKOI_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KOIKOI_HOMEPAGE}")
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME koikoi)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME koikoi-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "koikoi-data (= ${PROJECT_VERSION}), fonts-noto-cjk")
# cpack indents the lines after the summary and writes an empty one as " .".
set(_about
  "Capture the table cards of the month you play, build yaku and decide at"
  "each one whether to stop and score or to call koi-koi and play on. The"
  "computer plays at four strengths, Easy to Master, over matches of 3, 6"
  "or 12 rounds, and an unfinished match waits to be continued;"
  "house rules, statistics and a rules page are built in, in Japanese,"
  "English and Simplified and Traditional Chinese.")
string(JOIN "\n" CPACK_DEBIAN_GAME_DESCRIPTION
  "Koi-Koi, the hanafuda matching game, against the computer" ${_about})
string(JOIN "\n" CPACK_DEBIAN_DATA_DESCRIPTION
  "Koi-Koi, the hanafuda matching game - pictures, sounds and texts" ${_about}
  ""
  "This package holds the game's pictures, sounds and texts, which are the"
  "same on every architecture.")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/StripPackage.cmake)
set(KOIKOI_SOURCE_DATE_EPOCH 1797984000)  # the changelog's date, 2026-12-23
configure_file(cmake/PackageTimes.cmake.in ${CMAKE_BINARY_DIR}/PackageTimes.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageTimes.cmake)
include(CPack)
