# Strict warnings everywhere; CI turns them into errors with -DKOIKOI_WERROR=ON.
option(KOIKOI_WERROR "Treat warnings as errors" OFF)
function(koikoi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(KOIKOI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
