# vx_add_rooms(<target> <room>...): a target whose sources lie in sub-folders
# of its folder by responsibility (its rooms). Each room's sources join the
# target and each room is one of its include folders (PUBLIC for a library),
# so that a header is still included by its name alone.
function(vx_add_rooms target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  endif()
  foreach(room ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${room})
      message(FATAL_ERROR "vx_add_rooms(${target}): no room ${room}")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.h)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} ${scope} ${CMAKE_CURRENT_SOURCE_DIR}/${room})
  endforeach()
  # A source left at the top of a roomed folder would silently stay out of
  # the build: it belongs in a room (or in the target's own list).
  get_target_property(listed ${target} SOURCES)
  file(GLOB top CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file ${top})
    get_filename_component(name ${file} NAME)
    if(NOT file IN_LIST listed AND NOT name IN_LIST listed)
      message(FATAL_ERROR "vx_add_rooms(${target}): ${name} lies outside the rooms ${ARGN}; move it into one")
    endif()
  endforeach()
endfunction()
