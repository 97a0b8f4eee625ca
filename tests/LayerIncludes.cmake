# The include arrows run one way, from higher layers to lower ones:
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

set(faults "")
# Files under the folders of `below` include none of the headers of `above`.
function(check below above)
  header_names(names ${above})
  string(REPLACE ";" "," text "${above}")
  foreach(folder IN LISTS below)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.c)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" included "${line}")
        get_filename_component(included ${included} NAME)
        if(included IN_LIST names)
          file(RELATIVE_PATH shown ${ROOT} ${source})
          list(APPEND faults "${shown} includes ${included} (${text})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

check("common;mlobjects;plugins" "engine")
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
