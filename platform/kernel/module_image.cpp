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
#include <map>
#include <optional>
#include <system_error>

namespace win16 {

namespace {

// A copy of a module's file in memory, as a file of its own that no folder
// holds, sealed so that it keeps the file's bytes whatever maps it.
struct MemoryCopy {
    int fd = -1;
    // Of the file when it was copied.
    FileVersion version;
};

// No copy (fd -1) where the system cannot make one.
MemoryCopy CopyIntoMemory(const std::string& path)
{
    const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return {};
    struct stat info {};
    MemoryCopy copy;
    if (fstat(source, &info) == 0) {
        copy.fd = memfd_create(
            ("win16-" + std::filesystem::path(path).stem().string()).c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
        copy.version = VersionFrom(info);
    }
    off_t offset = 0;
    while (copy.fd >= 0 && offset < info.st_size) {
        if (sendfile(copy.fd, source, &offset, (std::size_t)(info.st_size - offset)) <= 0) {
            close(copy.fd);
            copy.fd = -1;
        }
    }
    if (copy.fd >= 0 && fcntl(copy.fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        close(copy.fd);
        copy.fd = -1;
    }
    close(source);
    return copy;
}

// Copies whose image has been unloaded, by the file they copy, kept for the
// next image of the same version of that file: an image unloaded leaves
// nothing in its copy (it only ever mapped it privately), so a later one
// loaded from it starts from fresh data too, without the cost of copying the
// file again. A few are kept per file, as many as the copies of one program
// that commonly run at once. Never freed: images may still be unloaded
// during the process's exit.
constexpr std::size_t kSpareCopiesPerFile = 4;

std::map<std::string, std::vector<MemoryCopy>>& SpareCopies()
{
    static auto* spares = new std::map<std::string, std::vector<MemoryCopy>>();
    return *spares;
}

MemoryCopy TakeCopy(const std::string& path)
{
    const std::optional<FileVersion> version = VersionOf(path);
    std::vector<MemoryCopy>& spares = SpareCopies()[path];
    // Copies of what the file was before it was rewritten are of no use.
    std::erase_if(spares, [&](const MemoryCopy& spare) {
        if (version == spare.version)
            return false;
        close(spare.fd);
        return true;
    });
    if (spares.empty())
        return CopyIntoMemory(path);
    const MemoryCopy copy = spares.back();
    spares.pop_back();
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

// A copy whose image is unloaded, named as dlopen knew it.
void GiveBackCopy(const std::string& path, const MemoryCopy& copy, const std::string& name)
{
    // An object the system keeps loaded (one marked never to be unloaded)
    // would be found again by its name: its copy is of no further use.
    SegmentSearch search;
    search.path = name.c_str();
    const bool stillLoaded = dl_iterate_phdr(CollectSegments, &search) != 0;
    std::vector<MemoryCopy>& spares = SpareCopies()[path];
    if (stillLoaded || spares.size() >= kSpareCopiesPerFile)
        close(copy.fd);
    else
        spares.push_back(copy);
}

} // namespace

std::unique_ptr<ModuleImage> ModuleImage::Load(
    const std::string& path, std::shared_ptr<const std::vector<ElfSymbol>> symbols, std::string* error)
{
    std::unique_ptr<ModuleImage> image(new ModuleImage());
    image->m_path = path;
    // Every copy needs a name of its own while it is loaded: the memory
    // copy's stays open until it is unloaded. The name carries the process,
    // so that the sanitizers' symbolizer finds the copy too.
    const MemoryCopy copy = TakeCopy(path);
    image->m_memoryCopy = copy.fd;
    image->m_copyVersion = copy.version;
    image->m_name = copy.fd >= 0 ? "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(copy.fd)
                                 : MakePrivateCopy(path, error);
    if (image->m_name.empty())
        return nullptr;
    image->m_handle = dlopen(image->m_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A file copy is mapped once loaded: it goes at once, so that no way of
    // ending the process leaves it behind.
    if (image->m_memoryCopy < 0) {
        std::error_code ignored;
        std::filesystem::remove(image->m_name, ignored);
    }
    if (!image->m_handle) {
        const char* reason = dlerror();
        *error = path + ": " + (reason ? reason : "cannot be loaded");
        return nullptr;
    }
    SegmentSearch search;
    search.path = image->m_name.c_str();
    dl_iterate_phdr(CollectSegments, &search);
    image->m_base = search.base;
    image->m_segments = std::move(search.segments);
    image->m_symbols = std::move(symbols);
    return image;
}

ModuleImage::~ModuleImage()
{
    if (m_handle)
        dlclose(m_handle);
    if (m_memoryCopy >= 0)
        GiveBackCopy(m_path, { m_memoryCopy, m_copyVersion }, m_name);
}

void* ModuleImage::Symbol(std::string_view name) const
{
    const ElfSymbol* symbol = FindSymbol(*m_symbols, name);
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
