# nk_add_module(TARGET SOURCES source... LIBRARIES library...)
#
# Makes a library that the hot-update runtime can load. It names no folder to search, so all it can use is
# what the app has loaded already: the layers and earlier modules. An error that its static initialisation
# raises ends the process inside dlopen, and no handler can stop that; see NK_MODULE.
function(nk_add_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_library(${target} SHARED ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    SKIP_BUILD_RPATH ON LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules)
  nk_forbid_undefined_symbols(${target})
endfunction()
