# The effect content benchmark: every shader source against a pass-through,
# and the classes with a movit peer against it (libmovit-dev; scripts/setup.sh
# adds it for VX_BENCH builds).
vx_add_bench_program(VXGLVContentBench glvcontent vx_glvfilter VXEGL vx_effectrender vx_packreader)
vx_path_definitions(VXGLVContentBench PRIVATE VX_CONTENT_BENCH_DEFAULTS ${PROJECT_SOURCE_DIR}/tools/effectrender/defaults)
add_dependencies(VXGLVContentBench vx_shippedpacks)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VX_MOVIT_PEERS IMPORTED_TARGET movit)
if(VX_MOVIT_PEERS_FOUND)
  target_link_libraries(VXGLVContentBench PRIVATE PkgConfig::VX_MOVIT_PEERS)
  target_compile_definitions(VXGLVContentBench PRIVATE VX_HAVE_MOVIT=1)
else()
  get_target_property(_sources VXGLVContentBench SOURCES)
  list(FILTER _sources EXCLUDE REGEX "MovitPeers\\.cpp$")
  set_target_properties(VXGLVContentBench PROPERTIES SOURCES "${_sources}")
endif()
