# The include arrows run one way, from higher layers to lower ones:
# - common includes nothing of platform but its QtGui-only value types,
#   which include nothing of common;
# - common, mlobjects and the plug-ins reach the engine only through what
#   VXCommon declares, so no file of theirs includes an engine header;
# - in the engine, the effects and units build on its base only, and the base
#   on neither them nor the host side (core).
# - the timeline asks the engine through the clip manager only: no file of
#   app/timeline includes the engine's interface or fetches the engine.
# And the app names its control notification codes (NotifyCodes.cmake).
# Usage: cmake -DROOT=<checkout> -P LayerIncludes.cmake
cmake_policy(VERSION 3.20)

# Header names (without folders) under the given folders of ROOT.
function(header_names out)
  set(names "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE headers ${ROOT}/${folder}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      list(APPEND names ${name})
    endforeach()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The quoted include names of one source file.
function(quoted_includes out source)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" included "${line}")
    get_filename_component(included ${included} NAME)
    list(APPEND names ${included})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(faults "")
# Files under the folders of `below` include none of the headers of `above`.
function(check below above)
  header_names(names ${above})
  string(REPLACE ";" "," text "${above}")
  foreach(folder IN LISTS below)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.c)
    foreach(source IN LISTS sources)
      quoted_includes(includes ${source})
      foreach(included IN LISTS includes)
        if(included IN_LIST names)
          file(RELATIVE_PATH shown ${ROOT} ${source})
          list(APPEND faults "${shown} includes ${included} (${text})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

# common stands on platform's QtGui-only value types (platform/gdi's
# header-only Color, GpPath, Graphics, Hatch, Image) and on nothing else of
# platform; those headers, and what they include, include nothing of common.
# The rest of platform (the device contexts, the windows, the registry) logs
# through common and stands above it.
function(check_gdi_values)
  header_names(common_names common)
  file(GLOB_RECURSE platform_headers ${ROOT}/platform/*.h)
  set(platform_names "")
  foreach(header IN LISTS platform_headers)
    get_filename_component(name ${header} NAME)
    list(APPEND platform_names ${name})
    set(path_${name} ${header})
  endforeach()
  set(values "")
  file(GLOB_RECURSE sources ${ROOT}/common/*.h ${ROOT}/common/*.cpp ${ROOT}/common/*.c)
  foreach(source IN LISTS sources)
    quoted_includes(includes ${source})
    foreach(included IN LISTS includes)
      if(included IN_LIST platform_names)
        file(RELATIVE_PATH shown ${ROOT} ${source})
        file(RELATIVE_PATH place ${ROOT} ${path_${included}})
        if(NOT place MATCHES "^platform/gdi/")
          list(APPEND faults "${shown} includes ${included} (platform above common)")
        endif()
        list(APPEND values ${path_${included}})
      endif()
    endforeach()
  endforeach()
  # What those headers include, through platform, till nothing new comes.
  list(REMOVE_DUPLICATES values)
  set(seen "")
  while(values)
    list(POP_FRONT values header)
    list(APPEND seen ${header})
    file(RELATIVE_PATH shown ${ROOT} ${header})
    quoted_includes(includes ${header})
    foreach(included IN LISTS includes)
      if(included IN_LIST common_names)
        list(APPEND faults "${shown} includes ${included} (common includes it: it stands below common)")
      elseif(included IN_LIST platform_names AND NOT path_${included} IN_LIST seen
             AND NOT path_${included} IN_LIST values)
        list(APPEND values ${path_${included}})
      endif()
    endforeach()
  endwhile()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

check("common;mlobjects;plugins" "engine")
check_gdi_values()
check("engine/effects;engine/units" "engine/core")
check("engine/base" "engine/core;engine/effects;engine/units")
# The timeline's questions to the engine go through the clip manager.
file(GLOB_RECURSE timeline_sources ${ROOT}/app/timeline/*.h ${ROOT}/app/timeline/*.cpp)
foreach(source IN LISTS timeline_sources)
  file(RELATIVE_PATH shown ${ROOT} ${source})
  file(STRINGS ${source} engine_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?VXInterface\\.h[\">]")
  if(engine_includes)
    list(APPEND faults "${shown} includes VXInterface.h (the timeline asks the clip manager)")
  endif()
  file(STRINGS ${source} engine_fetches REGEX "ZE_GetEngine[ \t]*\\(")
  if(engine_fetches)
    list(APPEND faults "${shown} calls ZE_GetEngine() (the timeline asks the clip manager)")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/NotifyCodes.cmake)

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers, bare notification codes:\n  ${text}")
endif()
message(STATUS "Every include runs from a higher layer to a lower one; every notification code is named")
