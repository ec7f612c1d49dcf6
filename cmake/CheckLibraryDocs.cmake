# Checks that the developers' map keeps up with the build: every folder that
# the top-level CMakeLists.txt adds and that makes a library is named in
# docs/architecture.md (as `<folder>/`) and has a README.md of its own.
#
#   cmake -DLV_SOURCE_DIR=<project root> -P cmake/CheckLibraryDocs.cmake
#
# ctest runs it as library_docs_check.
if(NOT LV_SOURCE_DIR)
  message(FATAL_ERROR "LV_SOURCE_DIR is not set")
endif()

file(READ "${LV_SOURCE_DIR}/CMakeLists.txt" top)
string(REGEX REPLACE "#[^\n]*" "" top "${top}")
string(REGEX MATCHALL "add_subdirectory\\([^)]*\\)" calls "${top}")
file(READ "${LV_SOURCE_DIR}/docs/architecture.md" map)

set(libraries 0)
set(problems "")
foreach(call IN LISTS calls)
  string(REGEX REPLACE "add_subdirectory\\([ \t\n]*([^ \t\n)]+).*" "\\1" folder "${call}")
  file(READ "${LV_SOURCE_DIR}/${folder}/CMakeLists.txt" rules)
  string(REGEX REPLACE "#[^\n]*" "" rules "${rules}")
  if(NOT rules MATCHES "(lv_add_library|add_library)\\(")
    continue()
  endif()
  math(EXPR libraries "${libraries} + 1")
  string(FIND "${map}" "`${folder}/`" named)
  if(named EQUAL -1)
    string(APPEND problems "\n  docs/architecture.md does not name `${folder}/`")
  endif()
  if(NOT EXISTS "${LV_SOURCE_DIR}/${folder}/README.md")
    string(APPEND problems "\n  ${folder}/ has no README.md")
  endif()
endforeach()

if(libraries EQUAL 0)
  message(FATAL_ERROR "no library folder found in ${LV_SOURCE_DIR}/CMakeLists.txt")
endif()
if(problems)
  message(FATAL_ERROR "the library map is out of date:${problems}")
endif()
message(STATUS "${libraries} library folders: each named in docs/architecture.md, each with a README.md")
