# Compiler set-up shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra)

if(VX_SANITIZE)
  # Stop at the first UB report so a test run cannot pass over it.
  set(VX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                   -fno-omit-frame-pointer)
  add_compile_options(${VX_SAN_FLAGS})
  add_link_options(${VX_SAN_FLAGS})
endif()
