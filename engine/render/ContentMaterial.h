#pragma once
// A material content gives: its shader, colour ("_Color") and render queue
// as fields, put on the material once the asset is loaded. Renderers share
// it like any material; a component that tints it (the runner's matcap
// blend) draws with a copy.
//
// Fails: an empty shader refuses the asset with InvalidDataError("_shader: ...").

#include "engine/base/Color.h"
#include "engine/render/Material.h"

#include <string>

namespace Engine {

template <class T>
class TypeBuilder;

class ContentMaterial : public Material {
public:
    std::string _shader = "Standard";
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    int _renderQueue = GeometryQueue;

    // Puts the fields on the material; the asset's load step.
    void Apply();

    static void Reflect(TypeBuilder<ContentMaterial>& t);
};

} // namespace Engine
