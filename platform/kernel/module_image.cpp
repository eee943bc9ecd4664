#include "module_image.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace win16 {

namespace {

std::string MakePrivateCopy(const std::string& path, std::string* error)
{
    namespace fs = std::filesystem;
    std::error_code status;
    const fs::path folder = fs::temp_directory_path(status);
    if (status) {
        *error = "no folder for temporary files";
        return {};
    }
    std::string pattern = (folder / ("win16-" + fs::path(path).stem().string() + "-XXXXXX.so")).string();
    const int fd = mkstemps(pattern.data(), 3);
    if (fd < 0) {
        *error = "cannot create a copy of " + path;
        return {};
    }
    close(fd);
    fs::copy_file(path, pattern, fs::copy_options::overwrite_existing, status);
    if (status) {
        fs::remove(pattern, status);
        *error = "cannot copy " + path;
        return {};
    }
    return pattern;
}

struct SegmentSearch {
    const char* path = nullptr;
    std::uintptr_t base = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> segments;
};

int CollectSegments(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<SegmentSearch*>(data);
    if (!info->dlpi_name || std::strcmp(info->dlpi_name, search->path) != 0)
        return 0;
    search->base = info->dlpi_addr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD)
            search->segments.emplace_back(
                info->dlpi_addr + header.p_vaddr, info->dlpi_addr + header.p_vaddr + header.p_memsz);
    }
    return 1;
}

} // namespace

std::unique_ptr<ModuleImage> ModuleImage::Load(
    const std::string& path, const std::vector<ElfSymbol>& symbols, std::string* error)
{
    std::unique_ptr<ModuleImage> image(new ModuleImage());
    image->m_copyPath = MakePrivateCopy(path, error);
    if (image->m_copyPath.empty())
        return nullptr;
    image->m_handle = dlopen(image->m_copyPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!image->m_handle) {
        const char* reason = dlerror();
        *error = path + ": " + (reason ? reason : "cannot be loaded");
        return nullptr;
    }
    SegmentSearch search;
    search.path = image->m_copyPath.c_str();
    dl_iterate_phdr(CollectSegments, &search);
    image->m_base = search.base;
    image->m_segments = std::move(search.segments);
    image->m_symbols = symbols;
    return image;
}

ModuleImage::~ModuleImage()
{
    if (m_handle)
        dlclose(m_handle);
    if (!m_copyPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_copyPath, ignored);
    }
}

void* ModuleImage::Symbol(std::string_view name) const
{
    const ElfSymbol* symbol = FindSymbol(m_symbols, name);
    return symbol ? reinterpret_cast<void*>(m_base + symbol->offset) : nullptr;
}

bool ModuleImage::Contains(const void* address) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (const auto& [begin, end] : m_segments)
        if (at >= begin && at < end)
            return true;
    return false;
}

} // namespace win16
