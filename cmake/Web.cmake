# The browser build: koikoi.js and koikoi.wasm beside the page
# (tools/web/index.html), with the assets packed into koikoi.data and
# mounted at /assets. tools/web.sh stages the assets (pictures, sounds, texts
# and font subsets) into KOIKOI_WEB_ASSETS before building.
set(KOIKOI_WEB_ASSETS "" CACHE PATH "Folder of the assets packed into the page")
if(NOT KOIKOI_WEB_ASSETS)
  message(FATAL_ERROR "set KOIKOI_WEB_ASSETS to the staged asset folder (tools/web.sh does)")
endif()
# The staging's list of what it staged changes with any asset: koikoi.data is
# packed at the link, so the link follows it.
set_property(TARGET koikoi APPEND PROPERTY LINK_DEPENDS ${KOIKOI_WEB_ASSETS}.list)
# The packed file system holds the assets at /assets, which is also where the
# game looks beside its binary (the page runs it from /).
target_compile_definitions(koikoi_engine PUBLIC KOIKOI_ASSET_DIR="/assets")
target_compile_definitions(koikoi_art PUBLIC KOIKOI_ASSET_DIR="/assets")

set(_web_dir ${CMAKE_SOURCE_DIR}/tools/web)
target_link_options(koikoi PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  # A self-built SDL2 needs two functions of Emscripten's library (else the
  # page crashes when audio opens); the first also resumes the page's sound
  # at the first touch, which browsers require. Their names begin with "$",
  # which the build's shell would expand, so they are read from a file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_dir}/library_funcs.json
  -lidbfs.js
  # SHELL: keeps both: CMake drops a repeated flag otherwise.
  "SHELL:--pre-js ${_web_dir}/pre.js"
  "SHELL:--pre-js ${_web_dir}/store_lock.js"
  --preload-file ${KOIKOI_WEB_ASSETS}@/assets)
set_property(TARGET koikoi APPEND PROPERTY LINK_DEPENDS ${_web_dir}/pre.js ${_web_dir}/store_lock.js)
# The page around the game (index.html, its scripts, the offline worker, the
# manifest and icons), named with the build's version. It runs at every build
# (it takes a few milliseconds), so an edit of the page alone is never missed.
set(KOIKOI_WEB_ICONS "" CACHE PATH "Folder of the app icon's sizes (koikoi_iconsizes' output)")
if(NOT KOIKOI_WEB_ICONS)
  message(FATAL_ERROR "set KOIKOI_WEB_ICONS to the scaled app icons (tools/web.sh does)")
endif()
add_custom_target(koikoi_page ALL
  COMMAND python3 ${_web_dir}/finish_page.py ${_web_dir} ${CMAKE_BINARY_DIR} ${KOIKOI_WEB_ICONS}
  COMMENT "Laying out the page"
  VERBATIM)
add_dependencies(koikoi_page koikoi)
