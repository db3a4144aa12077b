# Helpers that keep each folder's CMakeLists to a line or two.
#
#   rv_library(NAME [DEPS ...] [PRIVATE_DEPS ...])
#     a static library from every .cpp in the calling folder; the include root is src/.
#   rv_test(NAME [DEPS ...])
#     a GoogleTest executable from every .cpp in the calling folder, registered with CTest.
#   rv_bench(NAME [DEPS ...])
#     a Google Benchmark executable from every .cpp in the calling folder (never run as a test).

# g++ 12 reports false overlaps and overflows inside std::string and std::vector at -O2/-O3
# (its own bugs 105329, 105651); the sanitizer build finds the real ones.
set(RV_WARNINGS -Wall -Wextra -Werror -Wno-restrict -Wno-stringop-overflow)

function(rv_library name)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${RV_WARNINGS})
  target_compile_definitions(${name} PUBLIC RUVEVA_ASSET_DIR="${RUVEVA_ASSET_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

function(rv_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${RV_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE RUVEVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RUVEVA_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

function(rv_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${RV_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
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
