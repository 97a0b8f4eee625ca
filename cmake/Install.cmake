# What `cmake --install` puts under the prefix. The program finds its
# libraries, data/ and modules/ beside itself, so they keep the build's
# layout in one folder, lib/qorvantel; bin/qorvantel links to the program.
# The desktop's files (menu entry, icon, project file type, AppStream
# metainfo) go where the desktop looks for them under share/.
set(QV_APP_ID com.qorvantel.QorVantel)
set(QV_INSTALL_APPDIR lib/qorvantel)
set(QV_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop)

# The metainfo names this build's version.
set(QV_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${QV_APP_ID}.metainfo.xml)
configure_file(${QV_DESKTOP_SOURCE}/${QV_APP_ID}.metainfo.xml ${QV_METAINFO} @ONLY)

# Installed libraries and modules find what they link beside the program.
set(_shipped_libraries VXCommon VXMLTIF VXMLCore VXGraphic VXEGL VXEngine QVExtRes)
foreach(_target ${_shipped_libraries} QorVantel)
  set_target_properties(${_target} PROPERTIES INSTALL_RPATH "$ORIGIN")
endforeach()
install(TARGETS QorVantel ${_shipped_libraries}
        RUNTIME DESTINATION ${QV_INSTALL_APPDIR} LIBRARY DESTINATION ${QV_INSTALL_APPDIR})
set(_own_modules mltvxcore VXGLVFilter VXDRender)
set_target_properties(${_own_modules} PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS ${_own_modules} LIBRARY DESTINATION ${QV_INSTALL_APPDIR}/modules)
# The modules folder's links to Debian's MLT modules stay links.
install(DIRECTORY ${VX_MLT_MODULE_DIR}/ DESTINATION ${QV_INSTALL_APPDIR}/modules
        PATTERN "libmltvx*" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/data DESTINATION ${QV_INSTALL_APPDIR})
install(FILES ${CMAKE_BINARY_DIR}/bin/licenseKOR.txt ${CMAKE_BINARY_DIR}/bin/licenseJPN.txt
              ${CMAKE_BINARY_DIR}/bin/licenseENU.txt DESTINATION ${QV_INSTALL_APPDIR})
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
file(CREATE_LINK ../${QV_INSTALL_APPDIR}/QorVantel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/qorvantel\" SYMBOLIC)")

install(FILES ${QV_DESKTOP_SOURCE}/${QV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${QV_DESKTOP_SOURCE}/${QV_APP_ID}.mime.xml DESTINATION share/mime/packages RENAME ${QV_APP_ID}.xml)
install(FILES ${QV_METAINFO} DESTINATION share/metainfo)
install(DIRECTORY ${VX_ICON_DIR} DESTINATION share/icons)
