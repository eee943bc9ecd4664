// Files the driver's tests write: one name per running test, since ctest runs
// every test as a process of its own, many at once, and worktrees share /tmp.
// Each is removed when its test ends, so that runs leave nothing behind.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tolvex::testing {

// The files named for the running test.
inline std::vector<std::string>& TestFiles()
{
    static std::vector<std::string> files;
    return files;
}

class TestFileRemover : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const std::string& file : TestFiles()) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        TestFiles().clear();
    }
};

inline std::string TestFilePath(const std::string& suffix)
{
    // gtest owns the listener once appended.
    [[maybe_unused]] static const bool removing =
        (::testing::UnitTest::GetInstance()->listeners().Append(new TestFileRemover), true);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path =
        ::testing::TempDir() + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()) + suffix;
    TestFiles().push_back(path);
    return path;
}

}  // namespace tolvex::testing
