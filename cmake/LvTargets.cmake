# Compile settings shared by every target of the project.
#
# The engine's text is 8-bit Windows-1252 while the sources are UTF-8: every
# narrow string literal is translated to Windows-1252 at compile time, so
# "é" reaches the program as the single byte 0xE9.
add_library(lv_compile_options INTERFACE)
target_compile_options(lv_compile_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-multichar)
# clang knows no execution character set but UTF-8; it builds only the fuzz
# harnesses (fuzz/build), for which the few accented literals do not matter.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lv_compile_options INTERFACE -fexec-charset=CP1252)
endif()
if(LV_SANITIZE)
  target_compile_options(lv_compile_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(lv_compile_options INTERFACE -fsanitize=address,undefined)
  # clang keeps the sanitizers' runtime in the executable, where a module
  # finds it once loaded: a module linked on its own cannot resolve those
  # symbols, so the fuzz build leaves them open.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_link_options(lv_compile_options INTERFACE -Wl,-z,undefs)
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LvProfile.cmake)

# lv_add_library(<name> SOURCES <files...> [DEPS <libs...>])
# One library per subsystem folder; headers are included as
# "<folder>/<file>.h" from the project root. Libraries are static, but for the
# sanitizer build: there every library is one shared object, so that the
# hundreds of test programs do not each carry a copy of everything they link,
# sanitizer checks and all (tens of gigabytes in place of a few).
function(lv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(LV_SANITIZE)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC lv_compile_options ${ARG_DEPS})
endfunction()

# GoogleTest programs list their tests when ctest starts, not right after
# they are linked: listed during the build they compete with every compile
# job, and a loaded machine made a listing time out and the run fail. A
# slow machine must make the run slower, never red, so the listing's time
# limit only catches a program that hangs. Every gtest_discover_tests of
# the tree passes LV_TEST_DISCOVERY_TIMEOUT.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(LV_TEST_DISCOVERY_TIMEOUT 600)

# lv_add_tests(<library> [DEPS <libs...>] [PROGRAM <executable>]
#              [ENVIRONMENT <NAME=VALUE...>])
# One test program per tests/*_test.cc file of the calling folder. With
# PROGRAM, the tests run that executable: it is built before them and its
# path reaches them as the string macro TEST_PROGRAM. ENVIRONMENT sets
# variables for every test run. A tests/*_display_test.cc program runs its
# windows on a real X server (lv_run_on_display), whatever platform
# ENVIRONMENT names.
function(lv_add_tests library)
  if(NOT LV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "PROGRAM" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cc)
  foreach(source IN LISTS test_sources)
    get_filename_component(test_name ${source} NAME_WE)
    set(target ${library}_${test_name})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${library} ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    if(ARG_PROGRAM)
      target_compile_definitions(${target} PRIVATE TEST_PROGRAM="$<TARGET_FILE:${ARG_PROGRAM}>")
      add_dependencies(${target} ${ARG_PROGRAM})
    endif()
    if(test_name MATCHES "_display_test$")
      lv_run_on_display(${target})
    endif()
    if(ARG_ENVIRONMENT)
      gtest_discover_tests(${target}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT ${LV_TEST_DISCOVERY_TIMEOUT}
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
      gtest_discover_tests(${target}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT ${LV_TEST_DISCOVERY_TIMEOUT})
    endif()
  endforeach()
endfunction()

# lv_run_on_display(<target>)
# The test program <target> runs on an X display of its own, an Xvfb with a
# window manager and a session bus that scripts/run-on-display starts for
# each run and stops after it, so that tests side by side never share one.
# The tests leave pictures of the windows they show in the build
# directory's folder "window-pictures" (LV_WINDOW_PICTURES).
set(LV_DISPLAY_RUNNER "${PROJECT_BINARY_DIR}/run-on-display")
file(GENERATE OUTPUT "${LV_DISPLAY_RUNNER}"
  CONTENT "#!/bin/sh\n\
LV_WINDOW_PICTURES='${PROJECT_BINARY_DIR}/window-pictures' \\
  exec '${PROJECT_SOURCE_DIR}/scripts/run-on-display' \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
function(lv_run_on_display target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${LV_DISPLAY_RUNNER}")
endfunction()

# lv_add_display_copy(<target>)
# The window test program <target> of lv_add_tests built a second time as
# <target>_on_display, whose tests (their names ending in "/display") run
# on a real X server (lv_run_on_display) as well as offscreen.
function(lv_add_display_copy target)
  if(NOT LV_BUILD_TESTS)
    return()
  endif()
  set(copy ${target}_on_display)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/$]")
  add_executable(${copy} ${sources})
  foreach(property LINK_LIBRARIES COMPILE_DEFINITIONS MANUALLY_ADDED_DEPENDENCIES)
    get_target_property(value ${target} ${property})
    if(value)
      if(property STREQUAL "LINK_LIBRARIES")
        target_link_libraries(${copy} PRIVATE ${value})
      elseif(property STREQUAL "COMPILE_DEFINITIONS")
        target_compile_definitions(${copy} PRIVATE ${value})
      else()
        add_dependencies(${copy} ${value})
      endif()
    endif()
  endforeach()
  lv_run_on_display(${copy})
  gtest_discover_tests(${copy} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT ${LV_TEST_DISCOVERY_TIMEOUT} TEST_SUFFIX "/display")
endfunction()

# lv_add_document_road_test(<target> <source> FILTER <module>
#                           [DEFINITIONS <NAME=VALUE...>] [LIBS <libs...>])
# A GoogleTest program that runs the run directory's lvtrans (TEST_PROGRAM)
# over documents through the shipped filter selector and the filter module
# <module>, over the shipped data.
function(lv_add_document_road_test target source)
  if(NOT LV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "FILTER" "DEFINITIONS;LIBS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE lv_compile_options ${ARG_LIBS}
    GTest::gtest GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE TEST_PROGRAM="$<TARGET_FILE:lvtrans>"
    ${ARG_DEFINITIONS})
  add_dependencies(${target} lvtrans lv_data fltsel32 ${ARG_FILTER})
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT ${LV_TEST_DISCOVERY_TIMEOUT})
endfunction()

# lv_add_version_note(<target> DESCRIPTION <text> [VERSION <text>])
# Puts the suite's version note into a program or plug-in library: the ELF
# section ".note.varnemont.version" with one note (owner "Varnemont", type
# 1) whose descriptor is the block "040904E4" with CompanyName,
# FileDescription, FileVersion, LegalCopyright and LegalTrademarks, as
# platform/version_note/ reads it (README.md there). Texts are ASCII.
set(LV_SUITE_VERSION "1.0.0")
function(lv_add_version_note target)
  cmake_parse_arguments(ARG "" "DESCRIPTION;VERSION" "" ${ARGN})
  if(NOT ARG_VERSION)
    set(ARG_VERSION "${LV_SUITE_VERSION}")
  endif()
  set(block "040904E4")
  set(strings "${block}"
    CompanyName "Varnemont"
    FileDescription "${ARG_DESCRIPTION}"
    FileVersion "${ARG_VERSION}"
    LegalCopyright "Copyright (C) Varnemont"
    LegalTrademarks "Varnemont")
  set(texts "")
  foreach(text IN LISTS strings)
    string(REPLACE "\\" "\\\\\\\\" text "${text}")
    string(REPLACE "\"" "\\\\\\\"" text "${text}")
    string(APPEND texts "    \".asciz \\\"${text}\\\"\\n\"\n")
  endforeach()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.cc")
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT
"// The version note of ${target}, made by lv_add_version_note.
__asm__(\".pushsection .note.varnemont.version,\\\"a\\\",@note\\n\"
    \".balign 4\\n\"
    \".long 10\\n\"
    \".long .Lvarnemont_version_end - .Lvarnemont_version_start\\n\"
    \".long 1\\n\"
    \".asciz \\\"Varnemont\\\"\\n\"
    \".balign 4\\n\"
    \".Lvarnemont_version_start:\\n\"
    @texts@    \".Lvarnemont_version_end:\\n\"
    \".balign 4\\n\"
    \".popsection\\n\");
")
  target_sources(${target} PRIVATE "${source}")
endfunction()
