# `cmake --install` into a fresh prefix: the program with its libraries,
# data and modules in one folder, the desktop's files under share/, and the
# installed program starts from its link in bin/ (--version, no display).
#   cmake -DBUILD=<build folder> -DPREFIX=<fresh folder> -DVERSION=<version> -P InstallLayout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
set(app ${PREFIX}/lib/qorvantel)
set(id com.qorvantel.QorVantel)
set(expected bin/qorvantel lib/qorvantel/QorVantel lib/qorvantel/libVXEngine.so lib/qorvantel/data/ZERes.rc
    lib/qorvantel/data/ZERes/png lib/qorvantel/modules/libmltvxcore.so lib/qorvantel/modules/libmltavformat.so
    lib/qorvantel/licenseKOR.txt lib/qorvantel/licenseJPN.txt lib/qorvantel/licenseENU.txt
    share/applications/${id}.desktop share/mime/packages/${id}.xml share/metainfo/${id}.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Nothing of the tests ships.
file(GLOB tests ${app}/*Tests ${app}/libqv_test*)
if(tests)
  message(FATAL_ERROR "test files installed: ${tests}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PREFIX}/bin/qorvantel --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Qor Vantel ${VERSION}\n")
  message(FATAL_ERROR "the installed program's --version: ${rc} '${out}' ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
