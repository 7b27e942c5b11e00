#pragma once
// Mirrors its graphic's mesh inside the graphic's rectangle: horizontally
// (left and right swapped) and/or vertically (top and bottom swapped).
// Changing a flag rebuilds the mesh.

#include "engine/ui/BaseMeshEffect.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UIFlip : public Engine::BaseMeshEffect {
public:
    UIFlip() = default;
    UIFlip(const UIFlip& other) = default;

    bool _horizontal = false;
    bool _vertical = false;

    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }
    void setHorizontal(bool value);
    void setVertical(bool value);

    void ModifyMesh(Engine::VertexHelper& mesh) override;
    static void Reflect(Engine::TypeBuilder<UIFlip>& t);

private:
    void Rebuild();
};

} // namespace Vellgate::UI::Core
