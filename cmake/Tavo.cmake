# Target helpers: a subsystem folder (or a line folder of a subsystem split by device line)
# is a core library of its top-level sources and, when it has a ui/ folder, a `_ui` library of
# the windows beneath it.

set(TAVO_WARNINGS -Wall -Wextra)

function(tavo_core_library name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TAVO_WARNINGS})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARGN})
endfunction()

function(tavo_ui_library name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  add_library(${name}_ui STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name}_ui PRIVATE ${TAVO_WARNINGS})
  target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${ARGN})
endfunction()

# One GoogleTest executable per subsystem: every .cpp of the calling test folder and of its
# sub-folders (one per line of a subsystem split by device line).
function(tavo_test name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_compile_options(test_${name} PRIVATE ${TAVO_WARNINGS})
  target_link_libraries(test_${name} PRIVATE test_support ${ARGN})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(tavo_benchmark name)
  add_executable(bench_${name} ${ARGN})
  target_compile_options(bench_${name} PRIVATE ${TAVO_WARNINGS})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
endfunction()
