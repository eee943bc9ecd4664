// One loaded copy of a module's shared object. Every instance of a module
// loads a private copy of the file (in memory where the system allows, else
// a temporary file removed as soon as it is loaded), so each has its own
// data, and a module loaded again in a later desktop starts from fresh data.
// A copy in memory outlives its image, for the next image of the same file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_version.h"
#include "module_elf.h"

namespace win16 {

class ModuleImage {
public:
    // Runs the object's static constructors in the calling task.
    static std::unique_ptr<ModuleImage> Load(
        const std::string& path, std::shared_ptr<const std::vector<ElfSymbol>> symbols, std::string* error);
    // Runs its static destructors in the calling task.
    ~ModuleImage();
    ModuleImage(const ModuleImage&) = delete;
    ModuleImage& operator=(const ModuleImage&) = delete;

    // A symbol the object defines, found as FindSymbol finds it.
    void* Symbol(std::string_view name) const;
    bool Contains(const void* address) const;

private:
    ModuleImage() = default;

    std::string m_path;
    // What the object was loaded as: its copy's name.
    std::string m_name;
    void* m_handle = nullptr;
    int m_memoryCopy = -1;
    FileVersion m_copyVersion;
    std::uintptr_t m_base = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_segments;
    std::shared_ptr<const std::vector<ElfSymbol>> m_symbols;
};

} // namespace win16
