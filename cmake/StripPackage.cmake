# Run by cpack on the staged files before it packs them: drops the .comment
# and .note sections (the compiler's version strings) from the game's binary,
# which CPACK_STRIP_FILES leaves, as Debian's dh_strip does.
file(GLOB_RECURSE _binaries ${CPACK_TEMPORARY_DIRECTORY}/koikoi)
list(FILTER _binaries INCLUDE REGEX "/games/koikoi$")
if(NOT _binaries)
  message(FATAL_ERROR "StripPackage: no games/koikoi under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(binary ${_binaries})
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note ${binary}
    RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "StripPackage: objcopy failed on ${binary}")
  endif()
endforeach()
