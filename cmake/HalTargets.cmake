# hal_library(name SOURCES ... DEPS ...): a static library of the module.
function(hal_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# hal_test(name SOURCES ... DEPS ...): a GoogleTest program registered with CTest.
# Tests run with the build's bin directory known, so that they can start programs.
function(hal_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    HAL_PROGRAM_DIR="${HAL_PROGRAM_DIR}"
    HAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HAL_TEST_HELPER_DIR="$<TARGET_FILE_DIR:${name}>")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HAL_PROGRAM_DIR=${HAL_PROGRAM_DIR}")
endfunction()

# hal_benchmark(name SOURCES ... DEPS ...): a Google Benchmark program, the one
# way every benchmark of the tree is built. Only with HAL_BUILD_BENCHMARKS on;
# all of them land in ${HAL_BENCHMARK_DIR}. CTest never runs them: they are
# started by hand (each takes --benchmark_min_time and the other flags of
# Google Benchmark).
function(hal_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hal_benchmark(${name}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT HAL_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HAL_BENCHMARK_DIR})
endfunction()

# hal_fuzzer(name SOURCES ... DEPS ...): a libFuzzer target, built only with
# HAL_BUILD_FUZZERS on. CTest runs it for a fixed number of inputs from an
# empty corpus, and checks that the libraries it drives are built with
# coverage and with undefined behaviour as a stop.
function(hal_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hal_fuzzer(${name}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT HAL_BUILD_FUZZERS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME ${name}.Runs COMMAND ${name} -runs=20000 -seed=1)
  set(libraries)
  foreach(dep ${A_DEPS})
    list(APPEND libraries $<TARGET_FILE:${dep}>)
  endforeach()
  add_test(NAME ${name}.LibrariesAreInstrumented
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DLIBRARIES=${libraries}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckFuzzInstrumentation.cmake)
endfunction()
