// Tells one version of a file from another, for what is kept of a file
// between desktops: a file rewritten, replaced or touched in any way has
// another version (its change time moves with every write and cannot be set
// back).
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace win16 {

struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long changedNs = 0;

    bool operator==(const FileVersion& other) const = default;
};

inline FileVersion VersionFrom(const struct stat& info)
{
    return FileVersion { info.st_dev, info.st_ino, info.st_size,
        (long long)info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec };
}

// Nothing when the file cannot be looked at.
inline std::optional<FileVersion> VersionOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return VersionFrom(info);
}

} // namespace win16
