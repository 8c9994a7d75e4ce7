# Each folder of the tree is a library, and a folder may include only its
# own headers and those of the libraries it links. Those must be declared
# before it, so the folders form layers in the order the top CMakeLists
# adds them, and an include of a folder above fails the build.

set(QUORVANE_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)
# Headers only their own folder may include. The shared record is the
# entry's, filled as the creation routine's callers expect; every other
# caller takes the symbol it asked for as a value (qrcode/symbol.h).
set(QUORVANE_PRIVATE_HEADERS qrcode/shared_record.h)

# quorvane_layer(target): declares target the library of the folder whose
# CMakeLists calls it, after its target_link_libraries.
function(quorvane_layer target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(allowed ${folder})
  # An interface library (a layer of headers only) links through its interface.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  if(NOT links)
    set(links)
  endif()
  foreach(link IN LISTS links)
    if(NOT link MATCHES "^quorvane_")
      continue()
    endif()
    if(link STREQUAL "quorvane_reference")
      message(FATAL_ERROR "${target} links quorvane_reference: the reference routines are the tests' oracles, never the product's")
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

# quorvane_private_module(target source...): one of the package's modules
# loaded with dlopen (print/print_module.h): built beside the programs,
# where they find it in the build tree, exporting only its entry.
function(quorvane_private_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,--no-undefined)
endfunction()

