// Every test gets a Windows directory of its own, made empty when it starts
// and removed when it ends: programs write their profile files (KERDANE.INI
// and its recent-file list) there at every session end, and tests that run
// at once, or one after the other, must not see each other's.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class PrivateWindowsDirectory : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::string name = "win16-windows-" + std::to_string(getpid()) + "-" + test.test_suite_name() + "-" + test.name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = std::filesystem::temp_directory_path() / name;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        std::filesystem::create_directories(m_path, ignored);
        setenv("WIN16_WINDOWS_DIR", m_path.c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        unsetenv("WIN16_WINDOWS_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateWindowsDirectory);
    return true;
}();

}  // namespace
