/*
 * Mirrors each vertex of a mesh about the centre of the graphic's rectangle. The setters only mark
 * the vertices dirty through Rebuild, and the change shows once ModifyMesh runs on a new mesh;
 * writing the fields directly skips that mark.
 */
#include "ui/core/UIFlip.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace Vellgate::UI::Core {

void UIFlip::setHorizontal(bool value) {
    if (_horizontal == value) return;
    _horizontal = value;
    Rebuild();
}

void UIFlip::setVertical(bool value) {
    if (_vertical == value) return;
    _vertical = value;
    Rebuild();
}

void UIFlip::Rebuild() {
    if (Engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void UIFlip::ModifyMesh(Engine::VertexHelper& mesh) {
    if (!IsActive() || (!_horizontal && !_vertical)) return;
    Engine::Graphic* g = graphic();
    Engine::RectTransform* rect = g ? g->rectTransform() : nullptr;
    if (!rect) return;
    const Engine::Rect r = rect->rect();
    // Starts from r.x and r.y, so the centre is right for any pivot.
    const float cx = r.x + r.width * 0.5f;
    const float cy = r.y + r.height * 0.5f;
    Engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        // With r.x 0 and width 100, cx is 50 and a vertex at 20 moves to 80.
        if (_horizontal) vertex.position.x = 2.0f * cx - vertex.position.x;
        if (_vertical) vertex.position.y = 2.0f * cy - vertex.position.y;
        mesh.SetUIVertex(vertex, i);
    }
}

void UIFlip::Reflect(Engine::TypeBuilder<UIFlip>& t) {
    t.Name("UIFlip")
        .Base<Engine::Behaviour>()
        .Field("_horizontal", &UIFlip::_horizontal)
        .Field("_vertical", &UIFlip::_vertical);
}

} // namespace Vellgate::UI::Core
