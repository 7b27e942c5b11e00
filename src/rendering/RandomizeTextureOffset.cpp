/*
 * Flips a renderer's texture on each axis independently, writing to its property block and not to
 * the material.
 */
#include "rendering/RandomizeTextureOffset.h"

#include "core/util/HRandom.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::Rendering {

namespace {

float RandomSign() { return Core::Util::HRandom::Range(0, 2) == 0 ? -1.0f : 1.0f; }

} // namespace

// Maps the copied pointer, so a clone does not keep its source's renderer.
void RandomizeTextureOffset::OnCloned(const Engine::CloneMap& map) { _renderer = map.Map(_renderer); }

void RandomizeTextureOffset::Randomize() {
    if (!_renderer) return;
    static const int offset = Engine::Shader::PropertyToID(TextureOffsetProperty);
    static Engine::MaterialPropertyBlock block;
    // Read first because the static block may hold another renderer's values and SetPropertyBlock
    // replaces the whole block.
    _renderer->GetPropertyBlock(block);
    const float x = RandomSign();
    const float y = RandomSign();
    block.SetVector(offset, Engine::Vector4(x, y, 0.0f, 0.0f));
    _renderer->SetPropertyBlock(block);
}

} // namespace Vellgate::Rendering
