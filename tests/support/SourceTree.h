#pragma once
// Where a test finds the project's files and leaves its own: both paths are
// compiled in by the test build (VG_SOURCE_DIR, VG_TEST_OUTPUT_DIR), so a
// test executable runs the same from any working folder and writes nothing
// into it.

#include <filesystem>
#include <string_view>

namespace TestSupport {

// A file or folder of the project (content, reference pictures, data),
// given relative to its root.
inline std::filesystem::path SourcePath(std::string_view relative) {
    return std::filesystem::path(VG_SOURCE_DIR) / relative;
}

// The shipped content folder.
inline std::filesystem::path ContentRoot() { return SourcePath("content"); }

// The build tree's folder for what a failing test leaves to look at
// (pictures drawn, draw lists).
inline std::filesystem::path TestOutputFolder() { return std::filesystem::path(VG_TEST_OUTPUT_DIR); }

} // namespace TestSupport
