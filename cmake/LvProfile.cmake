# Profile-guided optimisation of the release build (scripts/setup).
#
# A build configured with LV_PROFILE_GENERATE=<dir> counts, in every run of
# its programs, how often each branch and call of the code is taken and
# writes the counts into <dir>; scripts/train-profile runs lvtrans over
# training texts for that. A build configured with LV_PROFILE_USE=<dir>
# then compiles with those counts: the compiler lays the hot paths out
# straight, inlines where the calls are frequent and keeps the cold paths
# apart. Code that the training never ran is optimised as usual.
#
# The counts are named by each object's path below its build directory, so
# the counting build and the optimised one may live in different
# directories. A source edited after the training compiles with a warning
# and without counts for what changed.
set(LV_PROFILE_GENERATE "" CACHE PATH
    "Write execution counts for profile-guided optimisation into this directory")
set(LV_PROFILE_USE "" CACHE PATH
    "Optimise with the execution counts in this directory")

if(LV_PROFILE_GENERATE AND LV_PROFILE_USE)
  message(FATAL_ERROR "LV_PROFILE_GENERATE and LV_PROFILE_USE exclude each other")
endif()
if((LV_PROFILE_GENERATE OR LV_PROFILE_USE) AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "profile-guided optimisation is set up for GCC only")
endif()

if(LV_PROFILE_GENERATE)
  target_compile_options(lv_compile_options INTERFACE
    -fprofile-generate=${LV_PROFILE_GENERATE}
    -fprofile-prefix-path=${PROJECT_BINARY_DIR})
  target_link_options(lv_compile_options INTERFACE -fprofile-generate=${LV_PROFILE_GENERATE})
elseif(LV_PROFILE_USE)
  if(NOT IS_DIRECTORY "${LV_PROFILE_USE}")
    message(FATAL_ERROR "no execution counts in ${LV_PROFILE_USE} (LV_PROFILE_USE)")
  endif()
  target_compile_options(lv_compile_options INTERFACE
    -fprofile-use=${LV_PROFILE_USE}
    -fprofile-prefix-path=${PROJECT_BINARY_DIR}
    -fprofile-partial-training
    -Wno-missing-profile
    -Wno-error=coverage-mismatch)
  target_link_options(lv_compile_options INTERFACE
    -fprofile-use=${LV_PROFILE_USE}
    -fprofile-partial-training)
endif()
