/*
 * Records what it is asked to draw instead of drawing it. Render replaces the frame's list and
 * globals and counts a frame; the other calls append a Command and leave the frame count alone.
 * Commands pile up in call order until cleared.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void NullRenderBackend::Render(const DrawList& list, const ShaderProperties& globals) {
    ++_frames;
    _list.Assign(list);
    _globals.Assign(globals);
}

void NullRenderBackend::RenderToTexture(const DrawList& list, const ShaderProperties& globals, RenderTexture& target) {
    // RenderToScreen writes the same two members, so they hold whichever of the two calls came
    // last.
    _textureList.Assign(list);
    _textureGlobals.Assign(globals);
    Command c;
    c.kind = Command::Kind::RenderCamera;
    // A list without cameras keeps the command's default depth of 0.
    if (!list.cameras.empty()) c.depth = list.cameras.front().depth;
    c.target = target.name();
    c.targetWidth = target.width();
    c.targetHeight = target.height();
    _commands.push_back(std::move(c));
}

void NullRenderBackend::RenderToScreen(const DrawList& list, const ShaderProperties& globals) {
    _textureList.Assign(list);
    _textureGlobals.Assign(globals);
    Command c;
    c.kind = Command::Kind::RenderCamera;
    if (!list.cameras.empty()) c.depth = list.cameras.front().depth;
    // With no target texture, the size comes from the list's screen.
    c.targetWidth = list.screenWidth;
    c.targetHeight = list.screenHeight;
    _commands.push_back(std::move(c));
}

void NullRenderBackend::Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
    Command c;
    c.kind = Command::Kind::Blit;
    c.source = source.name();
    c.target = target.name();
    // Without a material the shader name stays empty, which marks a plain blit.
    if (material) c.shader = material->shader();
    c.pass = pass;
    c.targetWidth = target.width();
    c.targetHeight = target.height();
    _commands.push_back(std::move(c));
}

void NullRenderBackend::CaptureScreen(RenderTexture& target) {
    Command c;
    c.kind = Command::Kind::CaptureScreen;
    c.target = target.name();
    c.targetWidth = target.width();
    c.targetHeight = target.height();
    _commands.push_back(std::move(c));
}

} // namespace Engine
