# The desktop's files pass their own validators, and the project file type
# covers every project extension.
#   cmake -DSOURCE=<resources/desktop> -DMETAINFO=<built metainfo> -DWORK=<folder>
#         -DDFV=<desktop-file-validate> -DASCLI=<appstreamcli> -DUMD=<update-mime-database> -P DesktopFiles.cmake
set(id com.qorvantel.QorVantel)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
    message(FATAL_ERROR "${ARGN}: ${rc}\n${out}")
  endif()
endfunction()
foreach(tool DFV ASCLI UMD)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} is missing (scripts/setup.sh installs desktop-file-utils, appstream, shared-mime-info)")
  endif()
endforeach()
run(${DFV} ${SOURCE}/${id}.desktop)
run(${ASCLI} validate --no-net ${METAINFO})

# The type as the desktop's database reads it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/packages)
file(COPY_FILE ${SOURCE}/${id}.mime.xml ${WORK}/packages/${id}.xml)
run(${UMD} ${WORK})
file(READ ${WORK}/globs2 globs)
file(READ ${SOURCE}/${id}.desktop desktop)
string(REGEX MATCH "\nMimeType=([^;\n]+);" _ "${desktop}")
set(type ${CMAKE_MATCH_1})
foreach(extension qvxp qxbp qvlp qvdp)
  if(NOT globs MATCHES ":${type}:\\*\\.${extension}\n")
    message(FATAL_ERROR "the type ${type} does not cover *.${extension}:\n${globs}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
