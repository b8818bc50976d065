# cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... [-DCOMMIT=...] -P WriteBuildInfo.cmake
# Writes the C++ source that holds the version and the commit of SOURCE_DIR.
# The commit is HEAD's short hash, with "-dirty" when tracked files differ from
# it; a SOURCE_DIR that is not itself the top of a git checkout (a tarball
# unpacked inside some other repository, say) has the commit "unknown".
if(NOT COMMIT)
  set(COMMIT unknown)
  find_program(_git git)
  if(_git)
    execute_process(COMMAND ${_git} -C ${SOURCE_DIR} rev-parse --show-toplevel
      OUTPUT_VARIABLE _top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc ERROR_QUIET)
    if(_rc EQUAL 0)
      file(REAL_PATH ${_top} _top)
      file(REAL_PATH ${SOURCE_DIR} _source)
    endif()
    if(_rc EQUAL 0 AND _top STREQUAL _source)
      execute_process(COMMAND ${_git} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
        OUTPUT_VARIABLE _head OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc ERROR_QUIET)
      if(_rc EQUAL 0 AND _head)
        set(COMMIT ${_head})
        execute_process(COMMAND ${_git} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
          OUTPUT_VARIABLE _changes ERROR_QUIET)
        if(_changes)
          string(APPEND COMMIT -dirty)
        endif()
      endif()
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Written by the build (cmake/WriteBuildInfo.cmake); not kept in the repository.
#include "app/BuildInfo.h"

namespace koikoi::app {

BuildInfo thisBuild() { return {"@VERSION@", "@COMMIT@"}; }

}  // namespace koikoi::app
]])
