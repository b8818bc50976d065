# -DKOIKOI_SANITIZE=address,undefined builds everything with those sanitizers.
set(KOIKOI_SANITIZE "" CACHE STRING "Comma-separated sanitizers (address, undefined, ...)")
if(KOIKOI_SANITIZE)
  add_compile_options(-fsanitize=${KOIKOI_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KOIKOI_SANITIZE})
endif()
