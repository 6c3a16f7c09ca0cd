# The sources under the given folders of the calling directory.
function(nk_glob_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(nk_forbid_undefined_symbols target)
  if(NOT NK_SANITIZE)  # a sanitizer's runtime is linked into the program only
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# nk_add_layer(TARGET [ABOVE layer] [FOLDERS folder...])
#
# Makes a shared library of the calling directory, or of some of its folders. Its build fails when it
# includes a header of the project from anywhere but itself and the layers below it.
function(nk_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ABOVE" "FOLDERS")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  nk_glob_sources(sources ${arg_FOLDERS})
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  nk_forbid_undefined_symbols(${target})

  file(RELATIVE_PATH visible ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_ABOVE)
    target_link_libraries(${target} PUBLIC ${arg_ABOVE})
    get_target_property(below ${arg_ABOVE} NK_VISIBLE_FOLDERS)
    string(APPEND visible ",${below}")
  endif()
  set_target_properties(${target} PROPERTIES NK_VISIBLE_FOLDERS ${visible})
  add_custom_command(TARGET ${target} PRE_LINK VERBATIM
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DVISIBLE=${visible}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()
