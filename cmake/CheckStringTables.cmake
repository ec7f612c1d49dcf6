# Refuses the interface's string tables when one of them lacks a number
# that the Spanish table has.
#
#   cmake -DLV_TABLE_DIR=<data/ui> -P cmake/CheckStringTables.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT LV_TABLE_DIR)
  message(FATAL_ERROR "LV_TABLE_DIR is not set")
endif()

function(table_numbers language out)
  file(STRINGS "${LV_TABLE_DIR}/strings.${language}.txt" lines ENCODING UTF-8)
  set(numbers "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+)\t")
      list(APPEND numbers ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${numbers} PARENT_SCOPE)
endfunction()

table_numbers(es spanish)
set(problems "")
foreach(language IN ITEMS en fr de it pt)
  table_numbers(${language} numbers)
  foreach(number IN LISTS spanish)
    if(NOT number IN_LIST numbers)
      string(APPEND problems "\n  strings.${language}.txt lacks ${number}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "the string tables are incomplete:${problems}")
endif()
