#pragma once

namespace Engine {

class Camera;
class DrawList;
class Material;
class RenderTexture;
class ShaderProperties;
class Texture;

// Where the render phase hands each frame's draw list: a GPU back end draws
// it, the null back end records it. Called once per frame on the main
// thread; the list and the globals are valid during the call only.
//
// The texture work (a camera drawn into a texture, a copy through a
// material pass, the drawn screen captured) comes on the main thread
// outside the render phase, in the order the game asks for it; a back end
// that cannot draw leaves the targets as they are.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list, const ShaderProperties& globals) = 0;
    // list holds the one camera's pass.
    virtual void RenderToTexture(const DrawList& list, const ShaderProperties& globals, RenderTexture& target) {
        (void)list;
        (void)globals;
        (void)target;
    }
    // list holds the one camera's pass, drawn over the screen in its rect.
    virtual void RenderToScreen(const DrawList& list, const ShaderProperties& globals) {
        (void)list;
        (void)globals;
    }
    // material null: a plain scaled copy. pass -1: every pass of the shader.
    virtual void Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
        (void)source;
        (void)target;
        (void)material;
        (void)pass;
    }
    // The screen as the last render phase drew it, scaled into target.
    virtual void CaptureScreen(RenderTexture& target) { (void)target; }
};

} // namespace Engine
