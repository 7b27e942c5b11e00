/*
 * Keeps one blur material and rebuilds it when _blurMaterial no longer matches its shader; a
 * reference returned earlier must not be used after such a rebuild.
 */
#include "ui/core/MaterialResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace Vellgate::UI::Core {

const Engine::Material& MaterialResources::blurMaterial() {
    if (!_blur || _blur->shader() != _blurMaterial)
        _blur = std::make_shared<Engine::Material>(_blurMaterial, _blurMaterial);
    return *_blur;
}

void MaterialResources::Reflect(Engine::TypeBuilder<MaterialResources>& t) {
    t.Name("MaterialResources").Field("_blurMaterial", &MaterialResources::_blurMaterial);
}

} // namespace Vellgate::UI::Core
