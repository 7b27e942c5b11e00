#pragma once
// A picture the renderer can sample: RGBA8 pixels, rows bottom first, as
// the GPU back end uploads them. Headless nothing samples it, but images
// and glyph atlases keep the same texture objects in both builds. version()
// grows on every change so a back end knows when to upload again. A texture
// may put its pixels off (DeferPixels): its size is known, and the pixels
// are made (DecodePending) the first time pixels() is asked for, which
// headless never is.
//
// Fails: a negative size throws ArgumentOutOfRangeError("width"/"height");
// SetPixels with the wrong number of bytes throws ArgumentError ("pixels").

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(std::string name, int width, int height);
    virtual ~Texture() = default;

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Distinct per texture made in this process; draw lists sort by it.
    int id() const { return _id; }
    std::uint64_t version() const { return _version; }
    const std::vector<std::uint8_t>& pixels() const;

    void SetPixels(std::vector<std::uint8_t> rgba);
    // Writes one channel-for-all block: every byte of value goes to r, g, b
    // and a, for single-channel coverage such as glyphs.
    void SetCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch);
    // Grows the picture, keeping what is drawn in its bottom-left corner.
    void Resize(int width, int height);

protected:
    // A texture without pixels yet (render targets get them when written).
    Texture(std::string name, int width, int height, bool withPixels);
    void rename(std::string value) { _name = std::move(value); }
    void AllocatePixels();
    // Takes the size now and the pixels later: DecodePending makes them
    // (through SetPixels) when they are first asked for.
    void DeferPixels(int width, int height);
    // Takes a new size and drops the pixels (a render target made again at
    // that size on its next use).
    void Reshape(int width, int height);
    virtual void DecodePending() {}

private:
    std::string _name;
    int _width;
    int _height;
    int _id;
    std::uint64_t _version = 1;
    std::vector<std::uint8_t> _pixels;
    bool _pending = false;
};

} // namespace Engine
