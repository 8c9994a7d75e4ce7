# The item-list reader's libraries for the browser edition, built with
# emscripten by scripts/web-deps into build-web/deps, as the imported
# targets the desktop's packages give (items/CMakeLists.txt links them).
set(QUORVANE_WEB_DEPS ${PROJECT_SOURCE_DIR}/build-web/deps CACHE PATH "The browser's builds of zlib, libzip, expat and pugixml")

function(quorvane_web_library target name library)
  set(root ${QUORVANE_WEB_DEPS}/${name})
  if(NOT EXISTS ${root}/lib/${library})
    message(FATAL_ERROR "${root}/lib/${library} is missing: scripts/web-deps builds it")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${root}/lib/${library}
    INTERFACE_INCLUDE_DIRECTORIES ${root}/include)
endfunction()

quorvane_web_library(ZLIB::ZLIB zlib libz.a)
quorvane_web_library(PkgConfig::LIBZIP libzip libzip.a)
set_property(TARGET PkgConfig::LIBZIP PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
quorvane_web_library(EXPAT::EXPAT expat libexpat.a)
quorvane_web_library(pugixml::pugixml pugixml libpugixml.a)
