# cmake -DIN=picture.svg -DOUT_DIR=folder -P PictureVariants.cmake
# A picture with a turning arrow (the group id="turn" placed by a translate) becomes two files:
# <name>1.svg as drawn and <name>2.svg with the arrow turning the other way. Any other picture
# is copied under its own name.
get_filename_component(name ${IN} NAME_WE)
file(READ ${IN} content)
set(turn_pattern "<g id=\"turn\" transform=\"translate\\(([^)]*)\\)\">")
string(REGEX MATCH "${turn_pattern}" turn "${content}")
if(NOT turn)
  file(WRITE ${OUT_DIR}/${name}.svg.tmp "${content}")
  file(COPY_FILE ${OUT_DIR}/${name}.svg.tmp ${OUT_DIR}/${name}.svg ONLY_IF_DIFFERENT)
  file(REMOVE ${OUT_DIR}/${name}.svg.tmp)
  return()
endif()
string(REGEX REPLACE "${turn_pattern}" "<g id=\"turn\" transform=\"translate(\\1) scale(-1,1)\">"
       reversed "${content}")
foreach(variant IN ITEMS 1 2)
  if(variant EQUAL 1)
    set(text "${content}")
  else()
    set(text "${reversed}")
  endif()
  file(WRITE ${OUT_DIR}/${name}${variant}.svg.tmp "${text}")
  file(COPY_FILE ${OUT_DIR}/${name}${variant}.svg.tmp ${OUT_DIR}/${name}${variant}.svg
       ONLY_IF_DIFFERENT)
  file(REMOVE ${OUT_DIR}/${name}${variant}.svg.tmp)
endforeach()
