set(OW_WEB_CLOSURE 0 CACHE STRING "Minify the page's script with Closure (0 or 1)")

# The browser build's own targets: the engine's image decoding and the web backend, the game and
# the page's program (orbit-warden.js, .wasm and .data) beside index.html at the build's root.

# Debian's stb headers carry their code; the desktop links it from libstb, the browser compiles it.
set(OW_STB_CODE ${CMAKE_BINARY_DIR}/stb_image_code.c)
file(WRITE ${OW_STB_CODE} "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n")
target_sources(ow_engine PRIVATE ${OW_STB_CODE})

file(GLOB OW_WEB_BACKEND_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/backends/web/*.cpp)
add_library(ow_web_backend STATIC ${OW_WEB_BACKEND_SRC} ${CMAKE_SOURCE_DIR}/backends/sdl/WindowScale.cpp)
target_link_libraries(ow_web_backend PUBLIC ow_engine)


set(OW_WEB_ENTRY ${CMAKE_SOURCE_DIR}/entry/web)
file(GLOB OW_WEB_ENTRY_SRC CONFIGURE_DEPENDS ${OW_WEB_ENTRY}/*.cpp)
add_executable(orbit-warden ${OW_WEB_ENTRY_SRC})
set_target_properties(orbit-warden PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                                              SUFFIX ".js")
target_link_libraries(orbit-warden PRIVATE ow_web_backend ow_game)

# A deployment's services settings (web addresses, accounts), packed where the game looks for
# services.json in its save folder. Without one the services run empty, as on the desktop.
set(OW_WEB_SERVICES "" CACHE FILEPATH "services.json to pack into the page's data")
set(OW_WEB_SERVICES_PACK)
if(OW_WEB_SERVICES)
  set(OW_WEB_SERVICES_PACK "SHELL:--preload-file ${OW_WEB_SERVICES}@/orbit-warden/services.json")
  set_property(TARGET orbit-warden APPEND PROPERTY LINK_DEPENDS ${OW_WEB_SERVICES})
endif()

# The sounds are half of the assets and needed only after the first touch: they are a download
# of their own (orbit-warden.sound), fetched after the first frame, and the main data holds an
# empty file in each sound's place until it has arrived.
file(GLOB_RECURSE OW_WEB_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*)
set(OW_WEB_SOUND_PACK ${CMAKE_BINARY_DIR}/orbit-warden.sound)
set(OW_WEB_SOUND_PLACES ${CMAKE_BINARY_DIR}/sound-places)
add_custom_command(OUTPUT ${OW_WEB_SOUND_PACK}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/web_sound_pack.py ${CMAKE_SOURCE_DIR}/assets/sound
          ${OW_WEB_SOUND_PACK} ${OW_WEB_SOUND_PLACES}
  DEPENDS ${OW_WEB_SOUNDS} ${CMAKE_SOURCE_DIR}/cmake/web_sound_pack.py
  COMMENT "Packing the sounds for the page"
  VERBATIM)
add_custom_target(ow_web_sounds DEPENDS ${OW_WEB_SOUND_PACK})
add_dependencies(orbit-warden ow_web_sounds)

set(OW_WEB_LIBRARY ${CMAKE_SOURCE_DIR}/backends/web/web_library.js)
set(OW_WEB_EXPORTS _main _malloc _free _ow_web_dialog_answer _ow_web_page_hidden
                   _ow_web_page_shown _ow_web_decode_vorbis _ow_web_frame_stats _ow_web_dump
                   _ow_web_bench _ow_web_stop _ow_web_loop_start)
list(JOIN OW_WEB_EXPORTS "," OW_WEB_EXPORT_LIST)
target_link_options(orbit-warden PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=${OW_WEB_EXPORT_LIST}
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  --js-library ${OW_WEB_LIBRARY}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${OW_WEB_SOUND_PLACES}@/assets/sound"
  "SHELL:--exclude-file *.md"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/sound"
  ${OW_WEB_SERVICES_PACK}
  "SHELL:--closure ${OW_WEB_CLOSURE}")
set_property(TARGET orbit-warden APPEND PROPERTY LINK_DEPENDS ${OW_WEB_LIBRARY})

# The page, its manifest, icons and service worker beside the program.
foreach(f index.html manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png sw.js)
  if(EXISTS ${OW_WEB_ENTRY}/${f})
    configure_file(${OW_WEB_ENTRY}/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
  endif()
endforeach()
