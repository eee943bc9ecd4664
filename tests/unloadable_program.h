// A copy of a built program module whose image needs a library no system
// has, in a folder of this process's own: its tables read well, so it can be
// started, but its task cannot load it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tolvex::testing {

class UnloadableProgram {
public:
    // The copy of MODULE (a file in the build's module folder) needs
    // "libwin17.so" where the original needs "libwin16.so".
    explicit UnloadableProgram(const std::string& module)
        : m_folder(std::filesystem::temp_directory_path() / ("unloadable-" + module + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder);
        std::ifstream original(std::filesystem::path(WIN16_TEST_MODULE_DIR) / (module + ".so"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
        const std::size_t needed = bytes.find("libwin16.so");
        EXPECT_NE(needed, std::string::npos) << module << " needs no libwin16.so";
        if (needed != std::string::npos)
            bytes.replace(needed, 11, "libwin17.so");
        std::ofstream(m_folder / (module + ".so"), std::ios::binary) << bytes;
    }
    ~UnloadableProgram() { std::filesystem::remove_all(m_folder); }
    UnloadableProgram(const UnloadableProgram&) = delete;
    UnloadableProgram& operator=(const UnloadableProgram&) = delete;

    std::string Folder() const { return m_folder.string(); }

private:
    std::filesystem::path m_folder;
};

}  // namespace tolvex::testing
