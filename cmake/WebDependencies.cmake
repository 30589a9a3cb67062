# Dependencies of the browser build, under the names the desktop build finds them by, so that
# the libraries link them the same way. build-web.sh passes where it built Box2D.
set(OW_BOX2D_SOURCE "" CACHE PATH "Box2D's source tree (its include/ folder)")
set(OW_BOX2D_LIBRARY "" CACHE FILEPATH "Box2D built for wasm (libbox2d.a)")
if(NOT EXISTS "${OW_BOX2D_SOURCE}/include/box2d/box2d.h" OR NOT EXISTS "${OW_BOX2D_LIBRARY}")
  message(FATAL_ERROR "Set OW_BOX2D_SOURCE and OW_BOX2D_LIBRARY (scripts/build-web.sh does)")
endif()
add_library(box2d::box2d STATIC IMPORTED)
set_target_properties(box2d::box2d PROPERTIES IMPORTED_LOCATION "${OW_BOX2D_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${OW_BOX2D_SOURCE}/include")

# Header-only libraries from Debian. /usr/include itself must not be on the path (its C library
# would shadow emscripten's), so nlohmann's folder is reached through a folder of its own.
set(OW_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${OW_WEB_HEADERS})
if(NOT EXISTS ${OW_WEB_HEADERS}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${OW_WEB_HEADERS}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${OW_WEB_HEADERS})
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES /usr/include/stb)
