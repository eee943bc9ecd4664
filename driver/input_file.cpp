#include "input_file.h"

#include <filesystem>
#include <iterator>
#include <system_error>

#include "command_failure.h"
#include "excerpt.h"

namespace tolvex {

std::ifstream OpenInputFile(const std::string& path, std::string_view what)
{
    const std::string named = std::string(what) + " " + Excerpt(path, kLongestPathShown);
    std::error_code error;
    // A folder opens as a stream that reads nothing: an empty session that passes.
    if (std::filesystem::is_directory(path, error))
        throw CommandFailure(ExitStatus::BadInput, named + " is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The file's name is the rest of the line, so flags after it are part of it.
        const bool flagsAfter = path.find(" --") != std::string::npos;
        throw CommandFailure(ExitStatus::BadInput, "cannot open " + named +
            (std::filesystem::exists(path, error) ? "" : ": there is no such file") +
            (flagsAfter ? " (flags go before the file's name)" : ""));
    }
    return file;
}

std::string ReadInputFile(const std::string& path, std::string_view what)
{
    std::ifstream file = OpenInputFile(path, what);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw CommandFailure(ExitStatus::Failed, "cannot read " + std::string(what) + " " + Excerpt(path, kLongestPathShown));
    return text;
}

}  // namespace tolvex
