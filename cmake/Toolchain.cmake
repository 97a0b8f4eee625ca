# Compiler set-up shared by every target of the project.

# The compiler cache keys on paths relative to the checkout and ignores the
# build folder, so a clone in another folder (CI's) hits what a build here
# left. The launcher sets that for every build, whichever script or person
# starts it.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
  file(CONFIGURE OUTPUT ${_launcher}.in CONTENT [[#!/bin/sh
export CCACHE_BASEDIR='@PROJECT_SOURCE_DIR@'
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
exec '@CCACHE_PROGRAM@' "$@"
]] @ONLY)
  file(COPY_FILE ${_launcher}.in ${_launcher} ONLY_IF_DIFFERENT)
  file(CHMOD ${_launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

add_compile_options(-Wall -Wextra)

if(VX_SANITIZE)
  # Stop at the first UB report so a test run cannot pass over it.
  set(VX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                   -fno-omit-frame-pointer)
  add_compile_options(${VX_SAN_FLAGS})
  add_link_options(${VX_SAN_FLAGS})
endif()
