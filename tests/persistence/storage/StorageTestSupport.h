#pragma once
// A fresh folder per test under the system temporary directory, removed
// afterwards, and raw file helpers for checking what is on disk.

#include "TestTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace StorageTestSupport {

class TempFolder {
public:
    std::string path() const { return _folder.path().string(); }
    std::string operator/(const std::string& name) const { return _folder / name; }

private:
    TestSupport::TestTempFolder _folder{"vg-persist"};
};

inline std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

} // namespace StorageTestSupport
