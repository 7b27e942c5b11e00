#pragma once
// A 2D texture held as 8-bit RGBA pixels in memory, rows top to bottom.
// LoadImage decodes PNG or JPEG bytes into it, resizing the texture to the
// image; undecodable bytes leave it unchanged and return false.
//
// Fails: a width or height below 1 is ArgumentOutOfRangeError.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Texture2D {
public:
    Texture2D(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    bool LoadImage(std::span<const std::uint8_t> bytes);

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

} // namespace Engine
