# Builds the page's files into a C++ table of PageAsset.
#   cmake -DOUTPUT=page_assets_data.cpp -DFILES="a.html|b.js" -DDIR=page -P embed_page.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(entries "")
set(arrays "")
set(n 0)
foreach(name ${FILES})
  file(READ ${DIR}/${name} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  if(name MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(name MATCHES "\\.js$")
    set(type "text/javascript; charset=utf-8")
  else()
    set(type "text/css; charset=utf-8")
  endif()
  set(path "/${name}")
  if(name STREQUAL "index.html")
    set(path "/")
  endif()
  string(APPEND arrays "const char kFile${n}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${path}\", \"${type}\", std::string_view(kFile${n}, ${size})},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}
  "// Generated from the page's files.\n#include \"viewer/page_assets.h\"\n\nnamespace tolvex::viewer {\n\n"
  "namespace {\n${arrays}const PageAsset kAssets[] = {\n${entries}};\n}\n\n"
  "const PageAsset* FindPageAsset(std::string_view path)\n{\n"
  "    for (const PageAsset& asset : kAssets)\n        if (asset.path == path)\n            return &asset;\n"
  "    return nullptr;\n}\n\n}\n")
