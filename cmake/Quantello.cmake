# The headers nearly every source of a kind includes, precompiled once in the object library
# `name` with the include paths and definitions its LIBS give; the libraries or test executables
# of that kind reuse it.
function(quantello_shared_headers name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only here to carry the precompiled headers.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Library sources are compiled several to a unit as well: each source spends most of its compile
# time on the Qt and standard headers it shares with its neighbours, and a unit reads them once
# for all its sources. So the file-local names (helpers, constants) of one library's sources
# differ from each other, and no call can silently find a neighbour's helper: what two sources
# share is declared once in a header, what only one needs carries a name of its own.
set(QUANTELLO_LIBRARY_BATCH 8 CACHE STRING "Library sources compiled together in one unit")

# moc runs for a target only where one of its headers declares a QObject class. Each class's
# source includes its moc file, so the meta-object code compiles in the source's own unit; the
# target's collected moc unit is then empty and compiles without the precompiled headers, which
# take longer to load than it takes to compile.
function(quantello_moc target)
  set(moc OFF)
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} declares REGEX "Q_OBJECT")
    if(declares)
      set(moc ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${moc})
  if(moc)
    set_source_files_properties(
      ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# One static library per source folder: every .cpp of the folder belongs to it. A folder
# without sources yet is an interface library, so dependents can name it already. A library
# that links Qt Widgets or another window library is a window library and compiles on the
# precompiled window headers.
function(quantello_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  get_property(window_libraries GLOBAL PROPERTY QUANTELLO_WINDOW_LIBRARIES)
  set(shows_windows OFF)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep STREQUAL "Qt6::Widgets" OR dep IN_LIST window_libraries)
      set(shows_windows ON)
    endif()
  endforeach()
  if(shows_windows)
    set_property(GLOBAL APPEND PROPERTY QUANTELLO_WINDOW_LIBRARIES ${name})
  endif()
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    quantello_moc(${name} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
                                             UNITY_BUILD_BATCH_SIZE ${QUANTELLO_LIBRARY_BATCH})
    if(shows_windows AND TARGET window_headers)
      target_precompile_headers(${name} REUSE_FROM window_headers)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Test code is compiled without optimisation whatever the build type: a test is read in a
# debugger far more often than it is timed, and it compiles in half the time it takes at -O2.
# The libraries under test keep the build type's options.
# The test sources of a folder are compiled several to a unit: most of a test source's compile
# time is the shared headers' code, which each unit then makes once for all its sources. So a
# test source's file-local helpers can meet another source's: where two would share a name, one
# source keeps its own in a namespace named after the file. The fixtures of such a source live in
# an unnamed namespace inside it, which gcc warns about only because the source is included.
set(QUANTELLO_TEST_OPTIONS -O0 -Wno-subobject-linkage)
set(QUANTELLO_TEST_BATCH 8 CACHE STRING "Test sources compiled together in one unit")

# The headers nearly every test source includes, compiled like the test code.
function(quantello_test_headers name)
  quantello_shared_headers(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${QUANTELLO_TEST_OPTIONS})
endfunction()

# One test executable per library folder under tests/, discovered by ctest. Every test runs
# headless and finds the built program folder through QUANTELLO_BIN_DIR. Window tests (those
# linking test_support_ui) share the window test headers, the logic tests the logic test headers.
# A test program runs once per ctest run for all its tests (tests/support/batch), each test still
# run, named and reported by ctest.
function(quantello_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  quantello_moc(test_${name} ${headers})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                                UNITY_BUILD ON
                                                UNITY_BUILD_BATCH_SIZE ${QUANTELLO_TEST_BATCH})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS})
  target_compile_options(test_${name} PRIVATE ${QUANTELLO_TEST_OPTIONS})
  if("test_support_ui" IN_LIST ARG_LIBS)
    target_precompile_headers(test_${name} REUSE_FROM test_headers_ui)
    set(kind window)
  else()
    target_precompile_headers(test_${name} REUSE_FROM test_headers)
    target_link_libraries(test_${name} PRIVATE test_main)
    set(kind logic)
  endif()
  # ctest's tests run through the batch runner (the executor gtest_discover_tests puts before
  # each test's command).
  set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "$<TARGET_FILE:run_test_batch>;--results=${CMAKE_CURRENT_BINARY_DIR}/results")
  add_dependencies(test_${name} run_test_batch program_data)
  # Each test carries its program's name as a label: `ctest -L test_sizing_engine` runs them all.
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS test_${name}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUANTELLO_BIN_DIR=${QUANTELLO_BIN_DIR}")
  # Read by ctest after the discovered tests: the order they start in (TestOrder.cmake).
  set(order ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_order.cmake)
  file(CONFIGURE OUTPUT ${order} CONTENT
    "include(${PROJECT_SOURCE_DIR}/cmake/TestOrder.cmake)\nquantello_order_tests(test_${name}_TESTS ${kind})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${order})
endfunction()

# Turns a text file into a C++ source defining `std::string_view <symbol>` with its bytes, so
# tables ship inside the executables.
function(quantello_embed_text input symbol output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${input} -DOUT=${output} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${symbol}")
endfunction()
