# Who the package names as its maintainer (the control file's Maintainer
# field and the changelog's sign-off). By default the packager, found as
# Debian's own tools find them: DEBFULLNAME and DEBEMAIL, else the git
# identity of the source tree; set -DKOIKOI_MAINTAINER="Name <address>" to
# name someone else.
if(NOT KOIKOI_MAINTAINER)
  set(_name "$ENV{DEBFULLNAME}")
  set(_mail "$ENV{DEBEMAIL}")
  find_program(KOIKOI_GIT git)
  foreach(field name mail)
    if(NOT _${field} AND KOIKOI_GIT)
      if(field STREQUAL "name")
        set(_key user.name)
      else()
        set(_key user.email)
      endif()
      execute_process(COMMAND ${KOIKOI_GIT} -C ${CMAKE_SOURCE_DIR} config ${_key}
        OUTPUT_VARIABLE _${field} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endforeach()
  if(_name AND _mail)
    set(_default "${_name} <${_mail}>")
  else()
    set(_default "The koikoi developers <koikoi@localhost>")
    message(WARNING "No maintainer found (DEBFULLNAME/DEBEMAIL or git's user.name/user.email): "
                    "the package names ${_default}; set -DKOIKOI_MAINTAINER=\"Name <address>\"")
  endif()
  set(KOIKOI_MAINTAINER "${_default}" CACHE STRING "The package's maintainer, \"Name <address>\"" FORCE)
endif()
