# Turns the system font (a gzip-compressed PSF1 console font, 8 pixels wide)
# into a C++ array. Fails when its cell is not the system font's cell, so the
# font and the text metrics cannot part.
#   cmake -DINPUT=font.psf.gz -DOUTPUT=font.cpp -DCELL_HEIGHT=16 -P embed_font.cmake
execute_process(COMMAND gzip -dc ${INPUT} OUTPUT_FILE ${OUTPUT}.psf RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the system font ${INPUT}")
endif()
file(READ ${OUTPUT}.psf hex HEX)
string(SUBSTRING "${hex}" 0 4 magic)
string(SUBSTRING "${hex}" 6 2 height)
math(EXPR height "0x${height}")
if(NOT magic STREQUAL "3604" OR NOT height EQUAL CELL_HEIGHT)
  message(FATAL_ERROR "${INPUT} is no PSF1 font with an 8 x ${CELL_HEIGHT} cell")
endif()
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}.\n#include <cstddef>\n\nnamespace win16::display {\n"
  "extern const unsigned char kSystemFontFile[];\nextern const std::size_t kSystemFontFileSize;\n"
  "const unsigned char kSystemFontFile[] = {${bytes}};\nconst std::size_t kSystemFontFileSize = ${size};\n}\n")
file(REMOVE ${OUTPUT}.psf)
