# Who the package names as its maintainer (the control file's Maintainer
# field and the changelog's sign-off). By default the packager, found as
# Debian's own tools find them: DEBFULLNAME and DEBEMAIL, else the git
# identity configured for the source tree, else the author of its last
# commit; set -DKOIKOI_MAINTAINER="Name <address>" to name someone else.
# A tree with none of these (an unpacked archive on a fresh machine) names
# the project's placeholder contact, with a warning.
if(NOT KOIKOI_MAINTAINER)
  set(_name "$ENV{DEBFULLNAME}")
  set(_mail "$ENV{DEBEMAIL}")
  find_program(KOIKOI_GIT git)
  if(KOIKOI_GIT AND NOT (_name AND _mail))
    foreach(ask "config;user.name" "config;user.email" "log;-1;--format=%an" "log;-1;--format=%ae")
      execute_process(COMMAND ${KOIKOI_GIT} -C ${CMAKE_SOURCE_DIR} ${ask}
        OUTPUT_VARIABLE _answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(ask MATCHES "name|%an$" AND NOT _name)
        set(_name "${_answer}")
      elseif(ask MATCHES "email|%ae$" AND NOT _mail)
        set(_mail "${_answer}")
      endif()
    endforeach()
  endif()
  if(_name AND _mail)
    set(_default "${_name} <${_mail}>")
  else()
    set(_default "The koikoi developers <koikoi@example.org>")
    message(WARNING "No maintainer found (DEBFULLNAME/DEBEMAIL, or git's identity or history): "
                    "the package names ${_default}; set -DKOIKOI_MAINTAINER=\"Name <address>\"")
  endif()
  set(KOIKOI_MAINTAINER "${_default}" CACHE STRING "The package's maintainer, \"Name <address>\"" FORCE)
endif()
