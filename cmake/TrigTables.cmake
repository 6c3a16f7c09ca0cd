# Adds fix64's sine and tangent tables to the target. Their generator runs during the build, so it is compiled
# for the build machine whatever the target is compiled for.
function(nk_add_trig_tables target)
  if(CMAKE_CROSSCOMPILING)
    find_program(NK_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  else()
    set(NK_HOST_CXX ${CMAKE_CXX_COMPILER})
  endif()

  set(source ${PROJECT_SOURCE_DIR}/tools/tables/main.cpp)
  set(generator ${CMAKE_CURRENT_BINARY_DIR}/trig-tables)
  set(tables ${CMAKE_CURRENT_BINARY_DIR}/TrigTables.cpp)
  add_custom_command(OUTPUT ${tables} VERBATIM
    COMMAND ${NK_HOST_CXX} -std=c++20 -ffp-contract=off -I${PROJECT_SOURCE_DIR} ${source} -o ${generator}
    COMMAND ${generator} ${tables}
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/NkLibs/Fix64/fix64.h
    BYPRODUCTS ${generator}
    COMMENT "Generating the trigonometry tables")

  # In a target of their own, the generator holds up no other source of the kit.
  add_library(${target}Tables OBJECT ${tables})
  target_include_directories(${target}Tables PRIVATE ${PROJECT_SOURCE_DIR})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}Tables>)
endfunction()
