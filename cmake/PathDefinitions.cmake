# vx_path_definitions(<target> <PRIVATE|PUBLIC|INTERFACE> NAME value [NAME value ...])
# Gives the target's sources NAME as a `const char*` naming a file or folder
# of this checkout or build (generator expressions allowed). The paths are
# compiled into one generated source of the target; every other source sees
# only a forced-in header of declarations that reads the same in any folder.
# A path in a -D option would change the command line of every source per
# checkout and so miss the compiler cache for a clone in another folder.
# However often a target calls it, the target has one such source (one
# compile step) and at most two headers: its own names (PRIVATE, PUBLIC) and
# those its users see (PUBLIC, INTERFACE). The files are written once every
# folder has been read.
function(vx_path_definitions target scope)
  set(pairs ${ARGN})
  list(LENGTH pairs n)
  math(EXPR odd "${n} % 2")
  if(n EQUAL 0 OR odd)
    message(FATAL_ERROR "vx_path_definitions(${target}): NAME value pairs expected")
  endif()
  if(NOT scope MATCHES "^(PRIVATE|PUBLIC|INTERFACE)$")
    message(FATAL_ERROR "vx_path_definitions(${target}): PRIVATE, PUBLIC or INTERFACE expected, not ${scope}")
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(stem ${binary_dir}/vxpaths/${target})

  get_property(started TARGET ${target} PROPERTY VX_PATH_SOURCE SET)
  if(NOT started)
    set_property(TARGET ${target} PROPERTY VX_PATH_SOURCE "")
    # Its text names this checkout: in a unity batch it would take the
    # batch's cache hits in other clones with it.
    set_source_files_properties(${stem}.cpp TARGET_DIRECTORY ${target} PROPERTIES
                                GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
      target_sources(${target} INTERFACE ${stem}.cpp)
    else()
      target_sources(${target} PRIVATE ${stem}.cpp)
    endif()
    # A deferred call reads its arguments' variables when it runs: the names
    # are put in its text now.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _vx_path_write [[${target}]] [[${stem}]])")
  endif()

  set(kinds)
  if(scope MATCHES "^(PRIVATE|PUBLIC)$")
    list(APPEND kinds own)
  endif()
  if(scope MATCHES "^(PUBLIC|INTERFACE)$")
    list(APPEND kinds users)
  endif()
  foreach(kind ${kinds})
    get_property(has TARGET ${target} PROPERTY VX_PATH_HEADER_${kind} SET)
    if(NOT has)
      set_property(TARGET ${target} PROPERTY VX_PATH_HEADER_${kind} "#pragma once\n")
      if(kind STREQUAL own)
        target_compile_options(${target} PRIVATE "SHELL:-include ${stem}.h")
      else()
        target_compile_options(${target} INTERFACE "SHELL:-include ${stem}.users.h")
      endif()
    endif()
  endforeach()

  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} name)
    list(GET pairs ${j} value)
    set_property(TARGET ${target} APPEND_STRING PROPERTY VX_PATH_SOURCE
                 "extern const char* const vxpath_${name};\nconst char* const vxpath_${name} = \"${value}\";\n")
    foreach(kind ${kinds})
      set_property(TARGET ${target} APPEND_STRING PROPERTY VX_PATH_HEADER_${kind}
                   "extern const char* const vxpath_${name};\n#define ${name} vxpath_${name}\n")
    endforeach()
  endforeach()
endfunction()

# Writes <target>'s source and headers once all its paths are known.
function(_vx_path_write target stem)
  get_target_property(source ${target} VX_PATH_SOURCE)
  file(GENERATE OUTPUT ${stem}.cpp CONTENT "${source}")
  foreach(kind own users)
    get_property(has TARGET ${target} PROPERTY VX_PATH_HEADER_${kind} SET)
    if(has)
      get_target_property(header ${target} VX_PATH_HEADER_${kind})
      if(kind STREQUAL own)
        file(GENERATE OUTPUT ${stem}.h CONTENT "${header}")
      else()
        file(GENERATE OUTPUT ${stem}.users.h CONTENT "${header}")
      endif()
    endif()
  endforeach()
endfunction()
