# Read by ctest, not by the build.
#
# ctest starts the tests in descending order of their cost; where no cost is known, as in a new
# build folder, in the order they were added, one program after another. The first test ctest
# starts of a program runs the whole program once (tests/support/batch); its other tests then
# only report their results, and one that comes while the whole run still works waits for it.
# ctest itself spends a few milliseconds starting each test, one after another. So the first test
# of every program starts first, window programs (whose runs take longest) before logic ones;
# then the logic programs' other tests, each program's spread over that part of the run; then the
# window programs' others, by which time their runs are over.
#   kind: window or logic
function(quantello_order_tests list kind)
  list(LENGTH ${list} count)
  if(kind STREQUAL "window")
    set(first 3000000)
    set(others 0)
  else()
    set(first 2000000)
    set(others 1000000)
  endif()
  set(index 0)
  foreach(test IN LISTS ${list})
    if(index EQUAL 0)
      set(cost ${first})
    else()
      math(EXPR cost "${others} + 999999 - ${index} * 999999 / ${count}")
    endif()
    set_tests_properties("${test}" PROPERTIES COST ${cost})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
