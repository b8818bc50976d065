# Debian's hardening flags (stack protector, fortified functions, format
# checks, read-only relocations bound at start-up) on every desktop build, as
# dpkg-buildflags gives them with every hardening feature on, so the game a
# player builds is the one the package ships. The optimisation and debug flags
# stay the build type's, and the file-prefix maps are left out: they differ
# between checkouts and would keep one checkout's compiler cache from
# serving another.
option(KOIKOI_HARDENING "Compile and link with dpkg-buildflags' hardening flags" ON)
find_program(KOIKOI_DPKG_BUILDFLAGS dpkg-buildflags)
if(KOIKOI_HARDENING AND KOIKOI_DPKG_BUILDFLAGS AND NOT KOIKOI_SANITIZE AND NOT KOIKOI_FUZZ)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KOIKOI_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-O|^-g$|^-f(file|debug|macro)-prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${_flags})
    else()
      # Fortified functions need the optimiser: a Debug build leaves them out
      # (the C library warns otherwise, an error under KOIKOI_WERROR).
      list(TRANSFORM _flags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
      add_compile_options(${_flags})
    endif()
  endforeach()
endif()
