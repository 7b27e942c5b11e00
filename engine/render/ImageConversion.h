#pragma once
// Decoding of compressed images into textures.

#include <cstdint>
#include <span>

namespace Engine {

class Texture;

class ImageConversion {
public:
    ImageConversion() = delete;
    // Decodes PNG or JPEG bytes into the texture, resized to the image (rows
    // bottom first, as textures hold them). Bytes that do not decode leave
    // the texture as it was and give false.
    static bool LoadImage(Texture& texture, std::span<const std::uint8_t> bytes);
    // The size of PNG or JPEG bytes from their header, decoding nothing;
    // false for bytes that are neither.
    static bool ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height);
};

} // namespace Engine
