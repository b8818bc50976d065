# Strict warnings everywhere; CI turns them into errors with -DKOIKOI_WERROR=ON.
# The same intent for GCC and Clang: where the two name a warning differently
# (a local shadowing a local), each gets its own spelling.
option(KOIKOI_WERROR "Treat warnings as errors" OFF)
function(koikoi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  endif()
  if(KOIKOI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
