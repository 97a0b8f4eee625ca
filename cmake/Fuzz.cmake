# libFuzzer targets: built only with VX_FUZZ, which can be on only when the
# compiler is clang (gcc has no -fsanitize=fuzzer). Included from
# tools/CMakeLists.txt, which the top level adds first.
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
#         -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_FUZZ=ON -DVX_TESTS=OFF
include(CMakeDependentOption)
cmake_dependent_option(VX_FUZZ "Build the libFuzzer targets (clang only)" OFF
                       "CMAKE_CXX_COMPILER_ID STREQUAL Clang" OFF)

# vx_add_fuzz_target(<name> SOURCES <files...> [LIBS <libs...>])
# The sources are compiled with coverage and AddressSanitizer +
# UndefinedBehaviorSanitizer; list the code under test among them so it is
# instrumented too. The program lands in <build>/fuzz.
function(vx_add_fuzz_target name)
  if(NOT VX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 F "" "" "SOURCES;LIBS")
  add_executable(${name} ${F_SOURCES})
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(${name} PRIVATE ${flags})
  target_link_options(${name} PRIVATE ${flags})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
