# Helpers that keep each folder's CMakeLists to a line or two.
#
#   rv_library(NAME [DEPS ...] [PRIVATE_DEPS ...])
#     a static library from every .cpp in the calling folder; the include root is src/.
#   rv_test(NAME [DEPS ...])
#     a GoogleTest executable from every .cpp in the calling folder, registered with CTest.
#   rv_bench(NAME [DEPS ...])
#     a Google Benchmark executable from every .cpp in the calling folder (never run as a test).

# g++ 12 reports false overlaps and overflows inside std::string and std::vector at -O2/-O3
# (its own bugs 105329, 105651, 107138); the sanitizer build finds the real ones.
set(RV_WARNINGS -Wall -Wextra -Werror -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-stringop-overread)

# Precompiled headers: every library and every test reuses one of two headers (the standard
# library and glm; tests add GoogleTest), which saves most of the parsing of each source file.
set(RV_PCH_LIB <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <vector> <filesystem> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(WRITE "${CMAKE_BINARY_DIR}/rv_pch.cpp" "// compiles the shared precompiled headers\n")
add_library(rv_pch_lib STATIC "${CMAKE_BINARY_DIR}/rv_pch.cpp")
target_compile_options(rv_pch_lib PRIVATE ${RV_WARNINGS})
target_link_libraries(rv_pch_lib PRIVATE glm::glm)
target_precompile_headers(rv_pch_lib PRIVATE ${RV_PCH_LIB})

# Test bodies are big and gain nothing from -O2; -O1 halves their compile time. (The precompiled
# test header must be built with the same level.)
if(CMAKE_BUILD_TYPE MATCHES "Rel")
  set(RV_TEST_OPT -O1)
endif()

function(rv_use_pch name kind)
  if(NOT RUVEVA_PCH)
    return()
  endif()
  if(kind STREQUAL "test" AND TARGET rv_pch_test)
    target_precompile_headers(${name} REUSE_FROM rv_pch_test)
  else()
    target_precompile_headers(${name} REUSE_FROM rv_pch_lib)
  endif()
endfunction()

function(rv_library name)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${RV_WARNINGS})
  target_compile_definitions(${name} PUBLIC RUVEVA_ASSET_DIR="${RUVEVA_ASSET_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  rv_use_pch(${name} lib)
endfunction()

function(rv_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${RV_WARNINGS} ${RV_TEST_OPT})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE RUVEVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main)
  rv_use_pch(${name} test)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

function(rv_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${RV_WARNINGS})
  # tests/ for the shared test helpers in tests/support
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE RUVEVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RUVEVA_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()

# Adds every immediate sub-folder of the calling folder that has a CMakeLists.txt.
function(rv_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
