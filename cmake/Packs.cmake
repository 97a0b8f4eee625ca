# Functions that run vxpack (tools/packtool) at build time. Included from
# tools/CMakeLists.txt, which the top level adds first, so every later folder
# can make its own packs. A custom command's outputs must be compiled by a
# target of the folder that calls the function.

# vx_add_pack(ROOT <name> LIST <file> SOURCES <dir> OUTPUT_DIR <dir>
#             TOC_SYMBOL <identifier> TOC_SOURCE_VAR <var> [EXPECT <n>] [LEVEL <n>]
#             [DRAWN_DIR <dir> DRAWN_DEPENDS <files...>] [GLSL_INCLUDES])
# Writes <OUTPUT_DIR>/<ROOT>.dat from the entries of LIST whose file exists
# below SOURCES (or, after it, below DRAWN_DIR, where a build step draws
# pictures; DRAWN_DEPENDS are its outputs), and a C++ source defining `extern const ST_RES_FOLDER
# <TOC_SYMBOL>`, whose path lands in <TOC_SOURCE_VAR>. EXPECT checks the
# number of entries the list names. GLSL_INCLUDES expands `#include "lib/…"`
# lines of GLSL entries from below SOURCES.
function(vx_add_pack)
  cmake_parse_arguments(PARSE_ARGV 0 P "GLSL_INCLUDES" "ROOT;LIST;SOURCES;OUTPUT_DIR;TOC_SYMBOL;TOC_SOURCE_VAR;EXPECT;LEVEL;DRAWN_DIR"
                        "DRAWN_DEPENDS")
  foreach(required ROOT LIST SOURCES OUTPUT_DIR TOC_SYMBOL TOC_SOURCE_VAR)
    if(NOT P_${required})
      message(FATAL_ERROR "vx_add_pack: ${required} is missing")
    endif()
  endforeach()
  get_filename_component(list ${P_LIST} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(sources ${P_SOURCES} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  # A source file that lands later changes this glob, which re-runs CMake and
  # so adds it to the dependencies. The manifest changes too, and also when a
  # file goes away, which no dependency list could show.
  file(GLOB_RECURSE source_files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${sources}/*)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${P_ROOT}.sources)
  string(REPLACE ";" "\n" manifest_text "${source_files}")
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${manifest_text}\n" @ONLY)
  set(dat ${P_OUTPUT_DIR}/${P_ROOT}.dat)
  set(toc ${CMAKE_CURRENT_BINARY_DIR}/${P_ROOT}Toc.cpp)
  set(extra)
  if(DEFINED P_EXPECT)
    list(APPEND extra --expect ${P_EXPECT})
  endif()
  if(DEFINED P_LEVEL)
    list(APPEND extra --level ${P_LEVEL})
  endif()
  if(DEFINED P_DRAWN_DIR)
    list(APPEND extra --drawn ${P_DRAWN_DIR})
  endif()
  if(P_GLSL_INCLUDES)
    list(APPEND extra --glsl-includes 1)
  endif()
  add_custom_command(OUTPUT ${dat} ${toc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${P_OUTPUT_DIR}
    COMMAND vxpack pack --root ${P_ROOT} --list ${list} --sources ${sources} --out ${dat}
            --toc ${toc} --symbol ${P_TOC_SYMBOL} ${extra}
    DEPENDS vxpack ${list} ${manifest} ${source_files} ${P_DRAWN_DEPENDS}
    COMMENT "Packing ${P_ROOT}"
    VERBATIM)
  # Every table of contents names its folders kFolder0, kEntries0, ...
  set_source_files_properties(${toc} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set(${P_TOC_SOURCE_VAR} ${toc} PARENT_SCOPE)
endfunction()

# vx_add_pack_names(LIST <file> SYMBOL <identifier> SOURCE_VAR <var> [EXPECT <n>])
# Generates a C++ source defining `extern const char* const <SYMBOL>[n]`, the
# list's entry paths in list order; its path lands in <SOURCE_VAR>.
function(vx_add_pack_names)
  cmake_parse_arguments(PARSE_ARGV 0 P "" "LIST;SYMBOL;SOURCE_VAR;EXPECT" "")
  foreach(required LIST SYMBOL SOURCE_VAR)
    if(NOT P_${required})
      message(FATAL_ERROR "vx_add_pack_names: ${required} is missing")
    endif()
  endforeach()
  get_filename_component(list ${P_LIST} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${P_SYMBOL}.cpp)
  set(extra)
  if(DEFINED P_EXPECT)
    list(APPEND extra --expect ${P_EXPECT})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND vxpack names --list ${list} --out ${out} --symbol ${P_SYMBOL} ${extra}
    DEPENDS vxpack ${list}
    COMMENT "Generating ${P_SYMBOL}"
    VERBATIM)
  set(${P_SOURCE_VAR} ${out} PARENT_SCOPE)
endfunction()
