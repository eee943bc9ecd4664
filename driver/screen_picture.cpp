#include "screen_picture.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "desktop.h"
#include "excerpt.h"

namespace tolvex {

bool WriteScreenPicture(const std::string& path, std::string& error)
{
    const std::vector<unsigned char> png = desktop::ScreenPng();
    if (png.empty()) {
        error = "the screen could not be encoded as PNG";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) {
        std::error_code ignored;
        error = "cannot write the picture " + Excerpt(path, kLongestPathShown) +
            (std::filesystem::is_directory(path, ignored) ? ": it is a folder" : "");
        return false;
    }
    return true;
}

} // namespace tolvex
