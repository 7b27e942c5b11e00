/*
 * Reads and writes pictures through libpng's simplified API, with FlipRows turning the row order
 * on both paths. Read flips what it decoded, and Write flips a copy before encoding, so a picture
 * written and read back keeps its orientation.
 */
#include "engine/window/PngFile.h"

#include "engine/base/Errors.h"

#include <cstring>
#include <png.h>

namespace Engine {

namespace {
// Swaps rows from the outside in, through one spare row. With a height of 5, rows 0 and 4 then 1
// and 3 change places, and the middle row stays.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = pixels.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* b = pixels.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}
} // namespace

RgbaImage PngFile::Read(const std::filesystem::path& path) {
    png_image image;
    // libpng requires the structure zeroed, with the version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw IOError("Could not read the picture " + path.string() + ".");
    // Makes libpng convert any kind of PNG to four 8-bit channels. It has to be set before
    // PNG_IMAGE_SIZE, which computes the buffer's size from it.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        throw IOError("Could not read the picture " + path.string() + ".");
    }
    FlipRows(out.pixels, out.width, out.height);
    return out;
}

void PngFile::Write(const std::filesystem::path& path, const RgbaImage& image) {
    // libpng gets only a pointer, so a short buffer would be read past its end. A 2x3 picture
    // needs exactly 24 bytes.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u)
        throw ArgumentError("The pixel data does not match the picture's size.", "pixels");
    std::vector<std::uint8_t> rows = image.pixels;
    FlipRows(rows, image.width, image.height);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, rows.data(), 0, nullptr))
        throw IOError("Could not write the picture " + path.string() + ".");
}

} // namespace Engine
