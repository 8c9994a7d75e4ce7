# cmake -D ROOT=<tree> -D FOLDER=<folder> -D ALLOWED=<folders> [-D PRIVATE=<headers>] -P check_includes.cmake
# Fails when a header or source of FOLDER includes a folder of the tree
# (one with a CMakeLists.txt) that is not in ALLOWED, or one of the
# PRIVATE headers ("folder/name.h") of another folder.

cmake_minimum_required(VERSION 3.25)
file(GLOB files ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.c)
set(faults)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][A-Za-z0-9_]+/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"]([A-Za-z0-9_]+)/[^>\"]*" included "${line}")
    set(part ${CMAKE_MATCH_1})
    string(SUBSTRING "${included}" 1 -1 included)
    if(EXISTS ${ROOT}/${part}/CMakeLists.txt AND NOT part IN_LIST ALLOWED)
      file(RELATIVE_PATH name ${ROOT} ${file})
      list(APPEND faults "${name} includes ${included}: ${FOLDER}/ may include only ${ALLOWED}")
    elseif(included IN_LIST PRIVATE AND NOT part STREQUAL FOLDER)
      file(RELATIVE_PATH name ${ROOT} ${file})
      list(APPEND faults "${name} includes ${included}, which only ${part}/ may include")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
