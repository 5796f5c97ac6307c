# A precompiled header of the standard and third-party headers nearly every
# file includes: it makes a from-scratch build (the test command's sanitizer
# stage) much cheaper. Off by default, so everyday builds still catch a file
# that forgets an include.
option(SWARMBREAK_PCH "Precompile the common standard and third-party headers" OFF)
set(swarmbreak_pch_headers
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)

function(swarmbreak_precompile target)
  if(SWARMBREAK_PCH)
    target_precompile_headers(${target} PRIVATE ${swarmbreak_pch_headers} ${ARGN})
  endif()
endfunction()

# Every folder of the engine and of the game is its own static library, named
# after the folder, built from the .cpp files it holds. A folder with no sources
# yet is an interface library so that others can already depend on it.
function(swarmbreak_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    swarmbreak_precompile(${target})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# Compile options for the test programs' own files alone, after the build's:
# the sanitizer stage of the test command optimises the game but not the test
# files, whose optimised compile under the sanitizers takes three times as long.
set(SWARMBREAK_TESTS_CXX_FLAGS "" CACHE STRING "Extra compile options of the test programs' own files")
separate_arguments(swarmbreak_tests_options UNIX_COMMAND "${SWARMBREAK_TESTS_CXX_FLAGS}")

# One test executable per folder under tests/, registered test by test with CTest.
function(swarmbreak_tests target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  swarmbreak_precompile(${target} <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_options(${target} PRIVATE ${swarmbreak_tests_options})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE SWARMBREAK_CONTENT_DIR="${SWARMBREAK_CONTENT_DIR}")
  # Unit tests never need a screen or a sound card: SDL's dummy drivers stand in.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()
