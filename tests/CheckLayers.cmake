# Fails when a file of a layer includes what that layer must not know: run by ctest as
# `cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake`.
#   engine/, game/: no backend (backends/), no entry point (entry/), no SDL header;
#   engine/: nothing of the game either;
#   game/: no folder includes one of a higher layer, and every include has the one root "game/".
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

# game/: its folders read in layers, lowest first; a file includes nothing of a layer above its
# own. Folders sharing a layer are listed together: the battle and its interface (the level
# builds its HUD, the HUD calls the level), the tools that drive the whole game (command line,
# scripts, dump, recordings) and its built-in player. ui/hud/ counts as the battle's, not ui/'s.
set(game_layers
  "catalog"
  "progress"
  "services"
  "shell"
  "ui"
  "battle ui/hud"
  "menus"
  "app"
  "drivers autoplay")

# The layer of the game folder a path (relative to game/) lies in, or -1.
function(game_layer_of path out)
  set(found -1)
  set(index 0)
  foreach(layer ${game_layers})
    string(REPLACE " " ";" folders "${layer}")
    foreach(folder ${folders})
      if(path MATCHES "^${folder}/")
        set(found ${index})  # a later, deeper match (ui/hud after ui) wins
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE game_files ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
foreach(f ${game_files})
  file(RELATIVE_PATH rel ${SOURCE_DIR}/game ${f})
  game_layer_of(${rel} own)
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(line MATCHES "\"game/([^\"]+)\"")
      game_layer_of(${CMAKE_MATCH_1} other)
      if(other GREATER own)
        message(SEND_ERROR "game/${rel} (layer ${own}) includes a higher layer (${other}):\n    ${line}")
      endif()
    elseif(line MATCHES "\"(app|autoplay|battle|catalog|drivers|menus|progress|services|shell|ui)/")
      message(SEND_ERROR "game/${rel} includes past the one include root (\"game/...\"):\n    ${line}")
    endif()
  endforeach()
endforeach()
