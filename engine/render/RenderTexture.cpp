/*
 * Follows a render target's life through three flags and two process-wide counters. Construction
 * counts it as created, and Destroy or the destructor counts it as destroyed, whichever comes
 * first. Release alone leaves it alive, and Create can mark it as made again.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Errors.h"

namespace Engine {

namespace {
struct Counts {
    int created = 0;
    int destroyed = 0;
};
Counts& TheCounts() {
    static Counts counts;
    return counts;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Texture(std::move(name), width, height, false), _depth(depth) {
    // Throws before the count goes up; the destructor does not run for a failed constructor, so
    // the two counters stay in step.
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) throw ArgumentOutOfRangeError("depth");
    ++TheCounts().created;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, std::string name)
    : RenderTexture(width, height, depth, std::move(name)) {
    _format = format;
}

RenderTexture::~RenderTexture() {
    // A texture dropped without Destroy is gone all the same.
    if (!_destroyed) ++TheCounts().destroyed;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto texture = std::make_shared<RenderTexture>(width, height, depth, "TempBuffer");
    texture->Create();
    return texture;
}

// Other holders keep a valid object, now marked destroyed; a null pointer is ignored.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    texture->Release();
    texture->Destroy();
}

// _destroyed is not touched, so resizing leaves liveCount() unchanged.
void RenderTexture::SetSize(int width, int height) {
    Release();
    Reshape(width, height);
}

void RenderTexture::Release() {
    _created = false;
    _released = true;
}

void RenderTexture::Destroy() {
    if (_destroyed) return;
    Release();
    _destroyed = true;
    ++TheCounts().destroyed;
}

void RenderTexture::EnsurePixels() {
    // A texture with a zero side gets no buffer, and existing pixels are kept.
    if (pixels().empty() && width() > 0 && height() > 0) AllocatePixels();
}

int RenderTexture::liveCount() { return TheCounts().created - TheCounts().destroyed; }
int RenderTexture::createdCount() { return TheCounts().created; }
int RenderTexture::destroyedCount() { return TheCounts().destroyed; }
void RenderTexture::ResetCountsForTests() { TheCounts() = Counts{}; }

} // namespace Engine
