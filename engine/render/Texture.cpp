/*
 * Keeps a picture's size, its RGBA bytes and a version counter in step. Pixels are allocated at
 * construction, supplied whole, written in part, or left to DecodePending until pixels() is first
 * called. Size checks come before the stored size or bytes of an existing texture change, so a
 * throw leaves it as it was.
 */
#include "engine/render/Texture.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Engine {

namespace {
// Atomic, so textures constructed on different threads still get distinct ids.
std::atomic<int> nextTextureId{1};
}

Texture::Texture(std::string name, int width, int height) : Texture(std::move(name), width, height, true) {}

Texture::Texture(std::string name, int width, int height, bool withPixels)
    : _name(std::move(name)), _width(width), _height(height), _id(nextTextureId++) {
    if (width < 0) throw ArgumentOutOfRangeError("width");
    if (height < 0) throw ArgumentOutOfRangeError("height");
    if (withPixels) AllocatePixels();
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (_pending) {
        // Making the picture is no change a reader could tell from the
        // outside: the pixels were always these, only not yet decoded.
        auto& self = const_cast<Texture&>(*this);
        // Cleared before decoding so that a DecodePending which itself calls pixels() does not
        // recurse.
        self._pending = false;
        self.DecodePending();
    }
    return _pixels;
}

void Texture::DeferPixels(int width, int height) {
    if (width < 0) throw ArgumentOutOfRangeError("width");
    if (height < 0) throw ArgumentOutOfRangeError("height");
    _width = width;
    _height = height;
    _pixels.clear();
    _pending = true;
}

void Texture::AllocatePixels() {
    // The factors are widened before multiplying: 40000 by 40000 pixels need 6.4 billion bytes,
    // more than a 32-bit int holds.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u, 0);
    ++_version;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u)
        throw ArgumentError("The pixel data does not match the texture's size.", "pixels");
    _pixels = std::move(rgba);
    ++_version;
}

// Clips the block to the texture: with x = -2, columns 0 and 1 are skipped and column 2 lands at
// the left edge. pitch is the byte step between source rows and may exceed width. The pixels must
// already be allocated.
void Texture::SetCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch) {
    for (int row = 0; row < height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= _height) continue;
        for (int col = 0; col < width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= _width) continue;
            const std::uint8_t v = coverage[static_cast<std::ptrdiff_t>(row) * pitch + col];
            std::uint8_t* p = &_pixels[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(_width) +
                                        static_cast<std::size_t>(tx)) *
                                       4u];
            p[0] = p[1] = p[2] = p[3] = v;
        }
    }
    ++_version;
}

void Texture::Reshape(int width, int height) {
    if (width < 0) throw ArgumentOutOfRangeError("width");
    if (height < 0) throw ArgumentOutOfRangeError("height");
    _pixels.clear();
    _pixels.shrink_to_fit();
    // Drops a pending decode too, which would otherwise deliver pixels for the old size.
    _pending = false;
    _width = width;
    _height = height;
    ++_version;
}

void Texture::Resize(int width, int height) {
    if (width < 0) throw ArgumentOutOfRangeError("width");
    if (height < 0) throw ArgumentOutOfRangeError("height");
    std::vector<std::uint8_t> next(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    // Without old pixels no row is copied and the result is all zero. Going from 4x4 to 8x2 copies
    // 2 rows of 4 pixels each; the right half stays zero.
    const int rows = _pixels.empty() ? 0 : std::min(height, _height);
    const int cols = std::min(width, _width);
    for (int r = 0; r < rows; ++r)
        std::memcpy(&next[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) * 4u],
                    &_pixels[static_cast<std::size_t>(r) * static_cast<std::size_t>(_width) * 4u],
                    static_cast<std::size_t>(cols) * 4u);
    _pixels = std::move(next);
    _width = width;
    _height = height;
    ++_version;
}

} // namespace Engine
