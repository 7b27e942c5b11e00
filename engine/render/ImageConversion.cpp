/*
 * Decodes PNG and JPEG bytes from memory with stb_image, whose implementation is compiled here and
 * so must not be defined in another source file. LoadImage changes the texture only once decoding
 * has succeeded.
 */
#include "engine/render/ImageConversion.h"

#include "engine/render/Texture.h"

#include <cstring>
#include <limits>
#include <vector>

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Engine {

bool ImageConversion::LoadImage(Texture& texture, std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so a longer span could not be passed on correctly.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the image holds, so the row size below does not depend on
    // channels.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // stb_image returns the top row first, so rows are flipped: with h 3, source row 0 lands
        // in row 2.
        std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - y) * row], data + static_cast<std::size_t>(y) * row, row);
    }
    stbi_image_free(data);
    // Resized first so that the texture's size matches the w * h * 4 bytes handed over next.
    texture.Resize(w, h);
    texture.SetPixels(std::move(pixels));
    return true;
}

bool ImageConversion::ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0;
}

} // namespace Engine
