# Read by ctest, not by the build.
#
# ctest starts the tests in descending order of their cost; where no cost is known, as in a new
# build folder, in the order they were added, one program after another. Starting a test costs
# ctest a few milliseconds of its own, one test after another, which is as long as a logic test
# runs, while a window test keeps a processor busy for up to a second or two. Run program by
# program, the logic tests left the processors idle while ctest started them one by one. Given
# costs that fall evenly from its first test to its last, each program's tests are spread over
# the whole run, so ctest starts the short tests while the long ones work.
function(quantello_spread_tests list)
  list(LENGTH ${list} count)
  set(index 0)
  foreach(test IN LISTS ${list})
    math(EXPR cost "1000000 - ${index} * 1000000 / ${count}")
    set_tests_properties("${test}" PROPERTIES COST ${cost})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
