// The page's own files, built into the program: no asset comes from elsewhere.
#pragma once

#include <string_view>

namespace tolvex::viewer {

struct PageAsset {
    std::string_view path;  // as requested, "/" for the page
    std::string_view contentType;
    std::string_view body;
};

// Null when the page has no such file.
const PageAsset* FindPageAsset(std::string_view path);

} // namespace tolvex::viewer
