#pragma once
// Texture work outside the render phase, handed to the active pipeline's
// back end: copies through a material pass and the capture of the drawn
// screen. Without an active pipeline nothing is drawn and the targets stay
// as they are.
//
// Fails: nothing throws.

namespace Engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // material null: a plain scaled copy; pass -1: every pass.
    static void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr, int pass = -1);
    // The screen as this frame drew it, scaled to target's size; meant for
    // the end of the frame.
    static void CaptureScreenshotIntoRenderTexture(RenderTexture& target);
};

} // namespace Engine
