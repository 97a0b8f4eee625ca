# The GL chain benchmark, with Debian's movit as a reference renderer when it
# is installed (libmovit-dev; scripts/setup.sh adds it for VX_BENCH builds).
vx_add_bench_program(VXGLVFilterBench glvfilter vx_glvfilter VXEGL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VX_MOVIT IMPORTED_TARGET movit)
if(VX_MOVIT_FOUND)
  target_link_libraries(VXGLVFilterBench PRIVATE PkgConfig::VX_MOVIT)
  target_compile_definitions(VXGLVFilterBench PRIVATE VX_HAVE_MOVIT=1)
else()
  # Without movit the reference file is left out of the program.
  get_target_property(_sources VXGLVFilterBench SOURCES)
  list(FILTER _sources EXCLUDE REGEX "MovitReference\\.cpp$")
  set_target_properties(VXGLVFilterBench PROPERTIES SOURCES "${_sources}")
endif()
# The generator services run on real MLT with the program's module folder.
target_link_libraries(VXGLVFilterBench PRIVATE VXMLCore Mlt7::mlt)
vx_path_definitions(VXGLVFilterBench PRIVATE VX_MLT_MODULE_DIR ${VX_MLT_MODULE_DIR})
add_dependencies(VXGLVFilterBench VXGLVFilter)

# The transitions through the services on real MLT (the program's module
# folder for MLT's own services), movit's MixEffect as the reference.
vx_add_bench_program(VXGLVFTransitionBench glvfilter/transitions vx_glvfilter VXEGL VXMLCore Mlt7::mlt)
vx_path_definitions(VXGLVFTransitionBench PRIVATE VX_MLT_MODULE_DIR ${VX_MLT_MODULE_DIR})
target_include_directories(VXGLVFTransitionBench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/glvfilter)
add_dependencies(VXGLVFTransitionBench VXGLVFilter)
if(VX_MOVIT_FOUND)
  target_sources(VXGLVFTransitionBench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/glvfilter/MovitReference.cpp)
  target_link_libraries(VXGLVFTransitionBench PRIVATE PkgConfig::VX_MOVIT)
  target_compile_definitions(VXGLVFTransitionBench PRIVATE VX_HAVE_MOVIT=1)
endif()
