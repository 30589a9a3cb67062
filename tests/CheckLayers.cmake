# Fails when a file of a layer includes what that layer must not know: run by ctest as
# `cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake`.
#   engine/, game/: no backend (backends/), no entry point (entry/), no SDL header;
#   engine/: nothing of the game either.
function(check_layer layer pattern what)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
      list(JOIN hits "\n    " shown)
      message(SEND_ERROR "${rel} includes ${what}:\n    ${shown}")
    endif()
  endforeach()
endfunction()

set(platform "^[ \t]*#[ \t]*include[ \t]*[<\"](backends/|entry/|SDL)")
check_layer(engine "${platform}" "a platform")
check_layer(game "${platform}" "a platform")
check_layer(engine "^[ \t]*#[ \t]*include[ \t]*[<\"]game/" "the game")
