/*
 * Gives a material a random time offset, on request or at each enabling if so configured. The
 * renderer takes precedence over the UI image.
 */
#include "rendering/cameras/MaterialTimeOffset.h"

#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"

namespace Vellgate::Rendering {

void MaterialTimeOffset::OnEnable() {
    if (_randomizeOnEnable) RandomizeTime();
}

void MaterialTimeOffset::OnCloned(const Engine::CloneMap& map) {
    // Both pointers go through the clone map so that the clone need not keep pointing at the
    // source's parts.
    _renderer = map.Map(_renderer);
    _graphic = map.Map(_graphic);
}

void MaterialTimeOffset::RandomizeTime() {
    // A renderer without a material ends the call; the image is not tried then.
    Engine::Material* material = _renderer ? _renderer->material() : _graphic ? _graphic->material().get() : nullptr;
    if (!material) return;
    static const int timeOffset = Engine::Shader::PropertyToID("_TimeOffset");
    const float r = Core::Util::HRandom::Range(_randomMin, _randomMax);
    // One draw scales all four components, keeping their ratios: r = 10 gives (0.5, 10, 20, 30).
    material->SetVector(timeOffset, TimeMultipliers * r);
}

void MaterialTimeOffset::Reflect(Engine::TypeBuilder<MaterialTimeOffset>& t) {
    t.Name("MaterialTimeOffset")
        .Base<Engine::Behaviour>()
        .Field("_randomizeOnEnable", &MaterialTimeOffset::_randomizeOnEnable)
        .Field("_randomMin", &MaterialTimeOffset::_randomMin)
        .Field("_randomMax", &MaterialTimeOffset::_randomMax)
        .Field("_graphic", &MaterialTimeOffset::_graphic);
}

} // namespace Vellgate::Rendering
