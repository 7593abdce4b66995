# Each target sees only the source folders it names: for each target a folder in the build tree
# holds links to those folders alone and is the target's include root, so `#include "model/CSet.h"`
# compiles only where model/ is among them. A library passes its folders on to what links it.
function(korvane_sees target scope)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${target}")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
