/*
 * Places an element on screen, hit-tests it and turns its mesh into overlay triangles. Corners and
 * hit tests are worked out afresh from the transform on each call, while the local-space mesh is
 * cached in mutable members that mesh() refreshes when they are stale. AppendMesh reads that
 * cache, projects it through the canvas and applies the canvas group alpha only then.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Graphic::inheritedAlpha() const { return CanvasGroup::EffectiveAlpha(transform()); }

Color Graphic::drawnColor() const {
    Color c = _color;
    c.a *= inheritedAlpha();
    return c;
}

std::array<Vector2, 4> Graphic::ScreenCorners(const Canvas& canvas) const {
    std::array<Vector2, 4> out{};
    if (const RectTransform* rt = rectTransform()) {
        const auto world = rt->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i)
            out[i] = canvas.WorldToScreenPoint(world[i]);
    } else {
        // A plain Transform has no area, so all four corners fall on one point and
        // ContainsScreenPoint is false for it.
        const Vector2 p = canvas.WorldToScreenPoint(transform()->position());
        out.fill(p);
    }
    return out;
}

bool Graphic::ContainsScreenPoint(const Canvas& canvas, Vector2 point) const {
    // Elements may be rotated: inside means on the inner side of all four
    // edges of the quad (either winding).
    const auto c = ScreenCorners(canvas);
    int sign = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
        // A point on an edge's line has no side, so that edge is skipped and border points count
        // as inside. For corners (0,0), (0,10), (10,10), (10,0), the point (0,5) gives 0, -50,
        // -100, -50 and is inside; (12,5) gives -120 and then +20 on the third edge, so it is
        // outside.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    // No sign at all means the quad has collapsed, which holds no point.
    return sign != 0;
}

void Graphic::AppendQuads(const Canvas& canvas, DrawList& list) const {
    (void)canvas;
    (void)list;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    // The cached mesh is passed in again on each rebuild, so the old vertices must go first, even
    // when there is no rectangle to add.
    mesh.Clear();
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect r = rect->rect();
    const Color32 color(_color);
    auto corner = [color](float x, float y, float u, float v) {
        UIVertex vertex;
        vertex.position = Vector3(x, y, 0.0f);
        vertex.color = color;
        vertex.uv0 = Vector4(u, v, 0.0f, 0.0f);
        return vertex;
    };
    mesh.AddQuad(corner(r.xMin(), r.yMin(), 0.0f, 0.0f), corner(r.xMin(), r.yMax(), 0.0f, 1.0f),
                 corner(r.xMax(), r.yMax(), 1.0f, 1.0f), corner(r.xMax(), r.yMin(), 1.0f, 0.0f));
}

// Must use the same test as the modifier loop in mesh(), so that the mesh path is taken exactly
// when some modifier would run.
bool Graphic::HasMeshModifiers() const {
    SceneObject* object = sceneObject();
    if (!object) return false;
    for (int i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (dynamic_cast<IMeshModifier*>(component) && behaviour && behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

void Graphic::AppendMesh(const Canvas& canvas, DrawList& list, const Texture* texture) const {
    const VertexHelper& m = mesh();
    const auto& vertices = m.vertices();
    const auto& indices = m.indices();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const float alpha = inheritedAlpha();
    OverlayQuad quad{ScreenCorners(canvas), Vector4(0.0f, 0.0f, 1.0f, 1.0f), drawnColor(), texture, false};
    // The vertex stream is shared by the whole list, so the entry records where its own run
    // begins.
    quad.firstVertex = static_cast<int>(list.overlayVertices.size());
    // Only whole triangles with indices inside the mesh: a modifier that
    // leaves a stray index must not make the back end read past the stream.
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t t = 0; t < whole; t += 3) {
        bool inside = true;
        for (std::size_t k = 0; k < 3; ++k)
            inside = inside && indices[t + k] >= 0 && static_cast<std::size_t>(indices[t + k]) < vertices.size();
        // With four vertices and indices 0 1 2 0 2 9, the second triangle is dropped whole and
        // vertexCount ends up 3.
        if (!inside) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const UIVertex& v = vertices[static_cast<std::size_t>(indices[t + k])];
            const Vector2 screen = canvas.WorldToScreenPoint(Vector3(toWorld * Vector4(v.position, 1.0f)));
            Color c = Color(v.color);
            // The vertex colour already carries the tint, so only the group alpha is applied here.
            c.a *= alpha;
            list.overlayVertices.push_back(OverlayVertex{screen, Vector2(v.uv0.x, v.uv0.y), c});
        }
    }
    quad.vertexCount = static_cast<int>(list.overlayVertices.size()) - quad.firstVertex;
    if (quad.vertexCount > 0) list.overlay.push_back(quad);
}

const VertexHelper& Graphic::mesh() const {
    // A moved or resized element has a new rectangle: rebuild then too.
    if (!_verticesDirty && _meshPlacement == Transform::placementVersion()) return _mesh;
    // Marked current before building, so a SetVerticesDirty call made by a modifier survives and
    // causes another rebuild on the next read.
    _verticesDirty = false;
    _meshPlacement = Transform::placementVersion();
    ++_meshRebuilds;
    OnPopulateMesh(_mesh);
    if (SceneObject* object = sceneObject()) {
        for (int i = 0; i < object->componentCount(); ++i) {
            // Each modifier gets the mesh as the one before it left it.
            auto* modifier = dynamic_cast<IMeshModifier*>(object->GetComponentAt(i));
            auto* behaviour = dynamic_cast<Behaviour*>(object->GetComponentAt(i));
            if (modifier && behaviour && behaviour->isActiveAndEnabled()) modifier->ModifyMesh(_mesh);
        }
    }
    return _mesh;
}

// The mesh cache is not registered: it is derived data, built on first read.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Name("Graphic")
        .Base<Behaviour>()
        .Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget);
}

} // namespace Engine
