/*
 * Compiles stb_image into this unit, restricted to PNG and JPEG from memory, and uses it to
 * replace a texture's size and pixels together.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Errors.h"

#include <limits>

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

Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    if (width < 1) throw ArgumentOutOfRangeError("width");
    if (height < 1) throw ArgumentOutOfRangeError("height");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so larger inputs are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder deliver four channels whatever the image holds; channels
    // receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return false;
    // Reached after a successful decode, so a failure leaves size and pixels untouched.
    _width = w;
    _height = h;
    _pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

} // namespace Engine
