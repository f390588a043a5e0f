# kage_layer(NAME DIR DEPS...): one static library per layer from every .cpp under DIR.
function(kage_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A layer that has no code yet still links its dependencies through.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kage_warnings(${name})
endfunction()

function(kage_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# LeakSanitizer reads its suppressions (leaks of system libraries) from scripts/lsan.supp;
# our own leaks still fail a run.
set(KAGE_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")

# kage_test(NAME SOURCES... LIBS ...): a GoogleTest program (LIBS brings its main), each test
# discovered as its own ctest case, and the whole program once more as one case, which
# catches a test that leaves static state behind for the next.
function(kage_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  kage_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME ${name}_in_one_process COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name}_in_one_process PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
