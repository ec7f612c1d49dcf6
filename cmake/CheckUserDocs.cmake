# Checks the user's documentation: README.md stays a short guide (at most
# 300 lines), and every relative link of README.md and docs/*.md reaches
# a file of the tree and, with "#name", a heading of that file (named as
# the repository's web view names it: lower case, punctuation dropped,
# blanks as "-").
#
#   cmake -DLV_SOURCE_DIR=<project root> -P cmake/CheckUserDocs.cmake
#
# ctest runs it as user_docs_check.
cmake_minimum_required(VERSION 3.25)
if(NOT LV_SOURCE_DIR)
  message(FATAL_ERROR "LV_SOURCE_DIR is not set")
endif()

set(max_readme_lines 300)
set(problems "")

# The text of a Markdown file with its fenced code blocks left out, and
# with ";", "[" and "]" (which CMake's lists read) out of the way: a link's
# "](" becomes "<link>".
function(read_markdown file out)
  file(READ "${file}" text)
  string(REGEX REPLACE "```[^`]*```" "" text "${text}")
  string(REPLACE "](" "<link>" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The anchors of a file's headings.
function(heading_anchors file out)
  read_markdown("${file}" text)
  string(REGEX MATCHALL "(^|\n)#+ [^\n]*" headings "${text}")
  set(anchors "")
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^\n?#+ " "" heading "${heading}")
    string(STRIP "${heading}" heading)
    string(TOLOWER "${heading}" heading)
    string(REPLACE "→" "" heading "${heading}")
    string(REGEX REPLACE "[!\"#$%&'()*+,./:<=>?@\\^`{|}~]" "" heading "${heading}")
    string(REPLACE " " "-" heading "${heading}")
    list(APPEND anchors "${heading}")
  endforeach()
  set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

file(READ "${LV_SOURCE_DIR}/README.md" readme)
string(REGEX MATCHALL "\n" newlines "${readme}")
list(LENGTH newlines readme_length)
if(readme_length GREATER max_readme_lines)
  string(APPEND problems
    "\n  README.md has ${readme_length} lines, more than ${max_readme_lines}: the detail belongs in docs/")
endif()

file(GLOB docs RELATIVE "${LV_SOURCE_DIR}" "${LV_SOURCE_DIR}/docs/*.md")
set(links_checked 0)
foreach(document IN ITEMS README.md ${docs})
  get_filename_component(folder "${LV_SOURCE_DIR}/${document}" DIRECTORY)
  read_markdown("${LV_SOURCE_DIR}/${document}" text)
  string(REGEX MATCHALL "<link>[^)\n ]+\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^<link>(.*)\\)$" "\\1" target "${link}")
    if(target MATCHES "^[a-z]+:")
      continue()
    endif()
    math(EXPR links_checked "${links_checked} + 1")
    string(REGEX REPLACE "#.*$" "" path "${target}")
    string(REGEX MATCH "#.*$" anchor "${target}")
    string(REGEX REPLACE "^#" "" anchor "${anchor}")
    if(path STREQUAL "")
      set(file "${LV_SOURCE_DIR}/${document}")
    else()
      get_filename_component(file "${folder}/${path}" ABSOLUTE)
    endif()
    if(NOT EXISTS "${file}")
      string(APPEND problems "\n  ${document}: the link \"${target}\" reaches no file")
      continue()
    endif()
    if(NOT anchor STREQUAL "")
      heading_anchors("${file}" anchors)
      if(NOT anchor IN_LIST anchors)
        string(APPEND problems "\n  ${document}: the link \"${target}\" reaches no heading")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "the user's documentation is out of order:${problems}")
endif()
message(STATUS "README.md: ${readme_length} lines; ${links_checked} links of README.md and docs/ reach their files and headings")
