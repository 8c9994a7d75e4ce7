# Each folder of the tree is a library, and a folder may include only its
# own headers and those of the libraries it links. Those must be declared
# before it, so the folders form layers in the order the top CMakeLists
# adds them, and an include of a folder above fails the build.

set(QUORVANE_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)
# Headers only their own folder may include.
set(QUORVANE_PRIVATE_HEADERS)

# quorvane_layer(target): declares target the library of the folder whose
# CMakeLists calls it, after its target_link_libraries.
function(quorvane_layer target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(allowed ${folder})
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    set(links)
  endif()
  foreach(link IN LISTS links)
    if(NOT link MATCHES "^quorvane_")
      continue()
    endif()
    if(NOT TARGET ${link})
      message(FATAL_ERROR "${target} links ${link}, which is not declared before it: a folder links only the layers below it")
    endif()
    get_target_property(below ${link} QUORVANE_MAY_INCLUDE)
    if(NOT below)
      message(FATAL_ERROR "${target} links ${link}, which is not a layer (quorvane_layer)")
    endif()
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(TARGET ${target} PROPERTY QUORVANE_MAY_INCLUDE ${allowed})

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -D ROOT=${PROJECT_SOURCE_DIR} -D FOLDER=${folder} "-D ALLOWED=${allowed}"
      "-D PRIVATE=${QUORVANE_PRIVATE_HEADERS}" -P ${QUORVANE_INCLUDE_CHECK}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${QUORVANE_INCLUDE_CHECK}
    COMMENT "Includes of ${folder}/" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# A library of the core: GBK literals, and the same checks.
function(quorvane_core_layer target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  quorvane_gbk_literals(${target})
  quorvane_layer(${target})
endfunction()
