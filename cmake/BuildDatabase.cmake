# cmake -DSQLITE=sqlite3 -DOUT=file -DSCRIPTS="a.sql|b.sql" -P BuildDatabase.cmake
# Builds a fresh database file from SQL scripts, run in the order given; the file appears
# only when every script ran without error.
file(REMOVE ${OUT}.building)
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
foreach(script IN LISTS SCRIPTS)
  execute_process(COMMAND ${SQLITE} -bail ${OUT}.building ".read '${script}'"
    RESULT_VARIABLE rv ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rv EQUAL 0 OR err)
    file(REMOVE ${OUT}.building)
    message(FATAL_ERROR "${script}: ${err}")
  endif()
endforeach()
file(RENAME ${OUT}.building ${OUT})
