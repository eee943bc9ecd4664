#include "module_image.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace win16 {

namespace {

// A private copy of the object in memory, as a file of its own that no
// folder holds; -1 where the system cannot make one.
int CopyIntoMemory(const std::string& path)
{
    const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return -1;
    struct stat info {};
    int copy = -1;
    if (fstat(source, &info) == 0)
        copy = memfd_create(("win16-" + std::filesystem::path(path).stem().string()).c_str(), MFD_CLOEXEC);
    off_t offset = 0;
    while (copy >= 0 && offset < info.st_size) {
        if (sendfile(copy, source, &offset, (std::size_t)(info.st_size - offset)) <= 0) {
            close(copy);
            copy = -1;
        }
    }
    close(source);
    return copy;
}

// A private copy of the object in the folder for temporary files.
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
    // Every copy needs a name of its own while it is loaded: the memory
    // copy's stays open until it is unloaded. The name carries the process,
    // so that the sanitizers' symbolizer finds the copy too.
    image->m_memoryCopy = CopyIntoMemory(path);
    std::string name = image->m_memoryCopy >= 0
                           ? "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(image->m_memoryCopy)
                           : MakePrivateCopy(path, error);
    if (name.empty())
        return nullptr;
    image->m_handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A file copy is mapped once loaded: it goes at once, so that no way of
    // ending the process leaves it behind.
    if (image->m_memoryCopy < 0) {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
    }
    if (!image->m_handle) {
        const char* reason = dlerror();
        *error = path + ": " + (reason ? reason : "cannot be loaded");
        return nullptr;
    }
    SegmentSearch search;
    search.path = name.c_str();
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
    if (m_memoryCopy >= 0)
        close(m_memoryCopy);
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
