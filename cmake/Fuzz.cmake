# libFuzzer targets: built as fuzzers only with VX_FUZZ, which can be on only
# when the compiler is clang (gcc has no -fsanitize=fuzzer). Included from
# tools/CMakeLists.txt, which the top level adds first.
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
#         -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_FUZZ=ON -DVX_TESTS=OFF
#   cmake --build build/fuzz --target <target>...
# The targets over the editor's windows (TrackSectionFuzz, LibraryInputFuzz,
# FavouritesFuzz) read the program's data beside them; clang 14 cannot build
# all of it (the GL filters' _Float16), so point them at a gcc build's:
#   VX_DATA_PATH=build/asan/bin/data QT_QPA_PLATFORM=offscreen \
#   LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp build/fuzz/bin/<target> ...
# (the suppressions name third-party libraries' leaks, fontconfig's among them).
include(CMakeDependentOption)
cmake_dependent_option(VX_FUZZ "Build the libFuzzer targets (clang only)" OFF
                       "CMAKE_CXX_COMPILER_ID STREQUAL Clang" OFF)

# vx_add_fuzz_target(<name> SOURCES <harness files...> [UNDER_TEST <files...>]
#                    [LIBS <libs...>] [INPUTS <folders...>])
# With VX_FUZZ the harness and the code under test (UNDER_TEST, the sources
# that read the input) are compiled with coverage and AddressSanitizer +
# UndefinedBehaviorSanitizer into the target, where they stand in for the
# libraries' uninstrumented copies.
# Without it, in a build with tests, the harness alone becomes a plain
# program over the libraries (tests/support/FuzzReplayMain.cpp) that replays
# the kept inputs (INPUTS), registered as the test <name>.replay by
# tests/CMakeLists.txt, so that a target that no longer builds or runs shows
# in the test command.
function(vx_add_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 F "" "" "SOURCES;UNDER_TEST;LIBS;INPUTS")
  foreach(file IN LISTS F_UNDER_TEST)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file} AND NOT EXISTS ${file})
      message(FATAL_ERROR "${name}: no source ${file} to fuzz")
    endif()
  endforeach()
  if(VX_FUZZ)
    add_executable(${name} ${F_SOURCES} ${F_UNDER_TEST})
    set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(${name} PRIVATE ${flags})
    target_link_options(${name} PRIVATE ${flags})
    # The code under test compiles as in its own library (name it among
    # LIBS): with that library's private include folders and definitions too.
    # There it stays out of the unity batches (cmake/Unity.cmake), whose
    # object, pulled in for another source, would define it a second time.
    set(under_test)
    foreach(file IN LISTS F_UNDER_TEST)
      get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND under_test ${file})
    endforeach()
    foreach(lib IN LISTS F_LIBS)
      if(TARGET ${lib})
        get_target_property(imported ${lib} IMPORTED)
        get_target_property(type ${lib} TYPE)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
          target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${lib},INCLUDE_DIRECTORIES>)
          target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${lib},COMPILE_DEFINITIONS>)
          if(under_test)
            set_source_files_properties(${under_test} TARGET_DIRECTORY ${lib} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
          endif()
        endif()
      endif()
    endforeach()
  elseif(VX_TESTS)
    add_executable(${name} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplayMain.cpp)
    set(inputs)
    foreach(folder IN LISTS F_INPUTS)
      get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND inputs ${folder})
    endforeach()
    set_target_properties(${name} PROPERTIES VX_FUZZ_INPUTS "${inputs}")
    set_property(GLOBAL APPEND PROPERTY VX_FUZZ_TARGETS ${name})
  else()
    return()
  endif()
  # In <build>/bin, beside the program's data and modules, which the targets
  # over the editor's windows and engine find beside the running program.
  target_link_libraries(${name} PRIVATE ${F_LIBS})
endfunction()
