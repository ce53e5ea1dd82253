# cmake -DIN=file -DOUT=file.cpp -DSYMBOL=name -P EmbedText.cmake
file(READ ${IN} content)
string(FIND "${content}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw-string delimiter and cannot be embedded")
endif()
file(WRITE ${OUT}.tmp "#include <string_view>\n\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"embedded(${content})embedded\";\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
