# The browser edition's libraries (the item-list reader's, and libpng for
# the PNG writer), built with emscripten by scripts/web-deps into
# build-web/deps, as the imported targets the desktop's packages give
# (items/ and image/ link them).
set(QUORVANE_WEB_DEPS ${PROJECT_SOURCE_DIR}/build-web/deps CACHE PATH "The browser's builds of zlib, libzip, expat, pugixml and libpng")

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
quorvane_web_library(PNG::PNG libpng libpng16.a)
set_property(TARGET PNG::PNG PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
