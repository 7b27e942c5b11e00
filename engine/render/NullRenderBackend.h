#pragma once
// The headless back end: draws nothing, keeps a copy of the last frame's
// draw list (every camera's pass, with the texture each draws into) and
// shader globals, and of the last single camera drawn into a texture with
// the globals it saw (storage reused, so recording allocates
// nothing in steady state) and counts frames. The texture work is recorded
// in order, one command each, until ClearCommands.

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/ShaderProperties.h"

#include <string>
#include <vector>

namespace Engine {

class NullRenderBackend : public IRenderBackend {
public:
    struct Command {
        enum class Kind { RenderCamera, Blit, CaptureScreen };
        Kind kind = Kind::Blit;
        // The camera's depth for RenderCamera.
        float depth = 0.0f;
        std::string source;
        std::string target;
        std::string shader;
        int pass = -1;
        int targetWidth = 0;
        int targetHeight = 0;
    };

    void Render(const DrawList& list, const ShaderProperties& globals) override;
    void RenderToTexture(const DrawList& list, const ShaderProperties& globals, RenderTexture& target) override;
    // Recorded as a RenderCamera command with an empty target.
    void RenderToScreen(const DrawList& list, const ShaderProperties& globals) override;
    void Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) override;
    void CaptureScreen(RenderTexture& target) override;

    int framesRendered() const { return _frames; }
    const DrawList& lastList() const { return _list; }
    const ShaderProperties& lastGlobals() const { return _globals; }
    const DrawList& lastTextureList() const { return _textureList; }
    const ShaderProperties& lastTextureGlobals() const { return _textureGlobals; }
    const std::vector<Command>& commands() const { return _commands; }
    void ClearCommands() { _commands.clear(); }

private:
    int _frames = 0;
    DrawList _list;
    ShaderProperties _globals;
    DrawList _textureList;
    ShaderProperties _textureGlobals;
    std::vector<Command> _commands;
};

} // namespace Engine
