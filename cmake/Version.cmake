# `koikoi --version` names the project's version and the commit the game was
# built from. The commit is read at every build (not only at configure time)
# and written to a source of the game binary alone; the file changes only when
# the commit does, so an unchanged tree rebuilds nothing. Outside git the
# commit is "unknown" unless -DKOIKOI_COMMIT=... names it (a source tarball).
set(KOIKOI_COMMIT "" CACHE STRING "Commit named by --version when the source tree is not a git checkout")
set(_build_info ${CMAKE_BINARY_DIR}/generated/BuildInfoValues.cpp)
add_custom_target(koikoi_build_info
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${_build_info}
          -DVERSION=${PROJECT_VERSION} -DCOMMIT=${KOIKOI_COMMIT}
          -P ${CMAKE_CURRENT_LIST_DIR}/WriteBuildInfo.cmake
  BYPRODUCTS ${_build_info}
  COMMENT "Reading the commit for --version"
  VERBATIM)
target_sources(koikoi PRIVATE ${_build_info})
add_dependencies(koikoi koikoi_build_info)
