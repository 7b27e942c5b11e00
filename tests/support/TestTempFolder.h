#pragma once
// A folder of the test's own under the temporary directory: made by mkdtemp,
// so no two tests, test processes or parallel runs ever share one, and
// removed with its content when the object goes.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace TestSupport {

class TestTempFolder {
public:
    explicit TestTempFolder(std::string_view prefix = "vg-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = buffer.data();
    }
    ~TestTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TestTempFolder(const TestTempFolder&) = delete;
    TestTempFolder& operator=(const TestTempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string operator/(std::string_view name) const { return (_path / std::string(name)).string(); }

private:
    std::filesystem::path _path;
};

} // namespace TestSupport
