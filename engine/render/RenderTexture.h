#pragma once
// A texture cameras and copies draw into: its size, its depth buffer bits
// (0, 16 or 24), its colour format and its name. Shared, because images show it while their
// owner keeps it; the owner ends it with Release (the GPU copy goes) and
// Destroy (it no longer counts as alive). liveCount() is the number made and
// not yet destroyed, so a leak of the popups' backgrounds shows as a count
// that does not return to zero. Temporary textures are plain new ones that
// ReleaseTemporary destroys: nothing keeps a pool alive behind the count.
//
// Its pixels are only held once a back end writes them (EnsurePixels):
// headless nothing does, so the screenshots behind popups cost no memory.
//
// Fails: a negative size (also to SetSize) throws
// ArgumentOutOfRangeError("width"/"height");
// a depth other than 0, 16, 24 or 32 throws ArgumentOutOfRangeError("depth").

#include "engine/render/RenderTextureFormat.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, std::string name = "RenderTexture");
    RenderTexture(int width, int height, int depth, RenderTextureFormat format, std::string name);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    bool isCreated() const { return _created; }
    bool isReleased() const { return _released; }
    bool isDestroyed() const { return _destroyed; }
    void setName(std::string value) { rename(std::move(value)); }

    // The back end's copy exists (made on first use).
    void Create() {
        _created = true;
        _released = false;
    }
    void Release();
    void Destroy();
    // Resized in place (same object and name): the GPU copy and the pixels
    // go, and the texture is made again at the new size on its next use.
    void SetSize(int width, int height);
    // Gives the texture its pixel buffer (transparent black) if it has none.
    void EnsurePixels();

    static int liveCount();
    // Every texture made so far and every one destroyed.
    static int createdCount();
    static int destroyedCount();
    static void ResetCountsForTests();

private:
    int _depth;
    RenderTextureFormat _format = RenderTextureFormat::Default;
    bool _created = false;
    bool _released = false;
    bool _destroyed = false;
};

} // namespace Engine
