# `cpack -G DEB` (run in the build folder) makes koikoi_<version>_<arch>.deb of
# what `cmake --install` lays out, under /usr. dpkg-shlibdeps turns the
# libraries the game links (the SDL2 family, fontconfig, the C++ runtime) into
# Debian package dependencies with their versions; the fonts the game sets its
# text in are named by hand, as nothing links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koikoi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "koikoi developers <koikoi@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Koi-Koi, the hanafuda matching game, against the computer")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Capture the table cards of the month you play, build yaku and decide at"
  "each one whether to stop and score or to call koi-koi and play on. The"
  "computer plays at four strengths, Easy to Master, over matches of 3, 6"
  "or 12 rounds, and an unfinished match waits to be continued;"
  "house rules, statistics and a rules page are built in, in Japanese,"
  "English and Simplified and Traditional Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
