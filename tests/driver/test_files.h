// Files the driver's tests write: one name per running test, since ctest runs
// every test as a process of its own, many at once, and worktrees share /tmp.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tolvex::testing {

inline std::string TestFilePath(const std::string& suffix)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()) + suffix;
}

}  // namespace tolvex::testing
