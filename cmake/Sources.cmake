# Sets VARIABLE to every .cpp file under the given folders, so that a new file needs no build change.
function(dorrel_sources VARIABLE)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${VARIABLE} ${found} PARENT_SCOPE)
endfunction()
