# Shared helpers for module, test and benchmark targets.

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wold-style-cast -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(FLAK_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()

# add_module(engine_core SOURCES a.cpp b.cpp DEPS engine_events nlohmann_json::nlohmann_json)
# A module without sources yet (headers only, or a layer still to be filled) is an interface
# library that passes its DEPS on.
function(add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE project_warnings)
endfunction()

# add_module_tests(engine_core_tests SOURCES FooTest.cpp DEPS engine_core)
# One executable per module, each test registered with ctest.
function(add_module_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main
                        project_warnings)
  target_compile_definitions(${name} PRIVATE FLAK_ASSETS_DIR="${FLAK_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# The assets folder is an absolute path: only the few sources that read it get it, so that the
# other objects do not depend on where the checkout is (the compiler cache shares them).
function(use_assets_dir)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS FLAK_ASSETS_DIR="${FLAK_ASSETS_DIR}")
endfunction()
