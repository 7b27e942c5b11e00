/*
 * Builds lookup strips on the CPU by running a colour mapping over an evenly spaced grid of red,
 * green and blue and storing each result as opaque RGBA bytes. Identity takes the same path with a
 * mapping that returns its input.
 */
#include "engine/render/ColorGrading.h"

#include "engine/base/Errors.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

std::unique_ptr<Texture> ColorGrading::MakeLookup(std::string name, int size, const std::function<Color(Color)>& map) {
    // With size 1, top would be 0 and the grid colours 0 / 0.
    if (size < 2) throw ArgumentOutOfRangeError("size");
    const int width = size * size;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(size) * 4u);
    const float top = static_cast<float>(size - 1);
    // Clamping first keeps mapped values outside 0..1 from wrapping in the byte; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int g = 0; g < size; ++g)
        for (int b = 0; b < size; ++b)
            for (int r = 0; r < size; ++r) {
                const Color c = map(
                    Color(static_cast<float>(r) / top, static_cast<float>(g) / top, static_cast<float>(b) / top, 1.0f));
                // For size 16, r 3, g 2, b 1: (2 * 256 + 1 * 16 + 3) * 4 = byte 2124.
                const std::size_t at = (static_cast<std::size_t>(g) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(b * size + r)) *
                                       4u;
                pixels[at] = byte(c.r);
                pixels[at + 1] = byte(c.g);
                pixels[at + 2] = byte(c.b);
                pixels[at + 3] = 255;
            }
    auto texture = std::make_unique<Texture>(std::move(name), width, size);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::unique_ptr<Texture> ColorGrading::Identity(int size) {
    return MakeLookup("IdentityLookup", size, [](Color c) { return c; });
}

} // namespace Engine
