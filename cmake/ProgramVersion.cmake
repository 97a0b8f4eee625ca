# QV_PROGRAM_VERSION: the program's version as the information window shows
# it (its one source is app/dialogs/ZEInfoPages.h), for --version's
# neighbours the licence texts and the AppStream metainfo.
file(STRINGS ${PROJECT_SOURCE_DIR}/app/dialogs/ZEInfoPages.h _version_line REGEX "ZE_PROGRAM_VERSION\\[\\] = ")
string(REGEX REPLACE ".*u\"([0-9.]+)\".*" "\\1" QV_PROGRAM_VERSION "${_version_line}")
if(NOT QV_PROGRAM_VERSION MATCHES "^[0-9.]+$")
  message(FATAL_ERROR "ProgramVersion: no version in app/dialogs/ZEInfoPages.h")
endif()
