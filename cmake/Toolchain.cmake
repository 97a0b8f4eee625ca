# Compiler set-up shared by every target of the project.

# The compiler cache keys on paths relative to the checkout and ignores the
# build folder, so a clone in another folder (CI's) hits what a build here
# left; it reads the compiler's dependency file instead of running the
# preprocessor once more for every miss. The launcher sets that for every
# build, whichever script or person starts it.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
  file(CONFIGURE OUTPUT ${_launcher}.in CONTENT [[#!/bin/sh
export CCACHE_BASEDIR='@PROJECT_SOURCE_DIR@'
export CCACHE_NOHASHDIR=true
export CCACHE_DEPEND=true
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

# The many test programs link much faster with mold.
find_program(VX_MOLD mold)
if(VX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(VX_SAN_FLAGS)
if(VX_SANITIZE)
  # Stop at the first UB report so a test run cannot pass over it.
  set(VX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                   -fno-omit-frame-pointer)
  add_compile_options(${VX_SAN_FLAGS})
  add_link_options(${VX_SAN_FLAGS})
  # Line tables are all the sanitizers' reports need; full debug info makes
  # every object twice as large and its compile a fifth slower.
  option(VX_FULL_DEBUG_INFO "Full debug info in the sanitizer build" OFF)
  if(NOT VX_FULL_DEBUG_INFO)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_C_FLAGS_DEBUG "${CMAKE_C_FLAGS_DEBUG}")
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
  endif()
endif()

# Programs that only make data at build time (and the libraries only they
# use) are built optimised and without the sanitizers in every build: the
# data are the same, made in a fraction of the time.
set(VX_HOST_FLAGS_DIFFER OFF)
if(VX_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(VX_HOST_FLAGS_DIFFER ON)
endif()
function(vx_host_tool target)
  if(VX_HOST_FLAGS_DIFFER)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(links ${target} LINK_OPTIONS)
    foreach(flag ${VX_SAN_FLAGS})
      list(REMOVE_ITEM options ${flag})
      list(REMOVE_ITEM links ${flag})
    endforeach()
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options};-O2" LINK_OPTIONS "${links}")
  endif()
endfunction()

# vx_host_library(<name> <library> [LIBS <libraries>...]): <name> is <library>
# built as vx_host_tool builds, linking LIBS in place of its own libraries,
# for the host programs to link (an alias where the flags agree).
function(vx_host_library name library)
  cmake_parse_arguments(PARSE_ARGV 2 H "" "" "LIBS")
  if(NOT VX_HOST_FLAGS_DIFFER)
    add_library(${name} ALIAS ${library})
    return()
  endif()
  get_target_property(sources ${library} SOURCES)
  get_target_property(source_dir ${library} SOURCE_DIR)
  list(TRANSFORM sources PREPEND ${source_dir}/ REGEX "^[^/]")
  add_library(${name} STATIC ${sources})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES POSITION_INDEPENDENT_CODE)
    get_target_property(value ${library} ${property})
    if(value)
      set_property(TARGET ${name} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${H_LIBS})
  vx_host_tool(${name})
endfunction()
