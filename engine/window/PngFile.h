#pragma once
// RGBA8 pictures to and from PNG files, rows bottom first as the renderer
// reads them back (the file itself stores them top first).
//
// Fails: Read of a missing or malformed file and Write that cannot write
// throw IOError naming the file; Write with the wrong number of bytes
// throws ArgumentError("pixels").

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class PngFile {
public:
    static RgbaImage Read(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, const RgbaImage& image);
};

} // namespace Engine
