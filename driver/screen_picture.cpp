#include "screen_picture.h"

#include <fstream>
#include <vector>

#include "desktop.h"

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
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace tolvex
