#pragma once
// Base of everything a canvas draws: a tint colour and whether it catches
// pointer rays. The colour is stored as given (no clamping: HDR tints are
// allowed); what is drawn is the colour with its alpha multiplied by the
// canvas groups above (inheritedAlpha). A disabled graphic (setEnabled)
// is neither drawn nor hit by pointer rays. AppendQuads adds what the graphic
// draws to a frame's overlay (the base draws nothing). Nothing here throws.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/VertexHelper.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

class Canvas;
class DrawList;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void setColor(Color value) {
        _color = value;
        _verticesDirty = true;
    }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool value) { _raycastTarget = value; }

    // The nearest canvas at or above the element, or null.
    Canvas* canvas() const;
    // Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    float inheritedAlpha() const;
    // The colour drawn: color with its alpha times inheritedAlpha.
    Color drawnColor() const;
    // The element's rectangle in screen pixels (bottom-left, top-left,
    // top-right, bottom-right) as canvas shows it.
    std::array<Vector2, 4> ScreenCorners(const Canvas& canvas) const;
    bool ContainsScreenPoint(const Canvas& canvas, Vector2 point) const;

    virtual void AppendQuads(const Canvas& canvas, DrawList& list) const;
    static void Reflect(TypeBuilder<Graphic>& t);

    // The mesh in the element's local space: the graphic's own vertices
    // (OnPopulateMesh) passed through the enabled mesh modifiers on its
    // object, rebuilt on first read after SetVerticesDirty.
    const VertexHelper& mesh() const;
    void SetVerticesDirty() { _verticesDirty = true; }
    bool verticesDirty() const { return _verticesDirty; }
    int meshRebuilds() const { return _meshRebuilds; }

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;
    // The graphic's own vertices: by default its rectangle as one quad in
    // its colour (bottom-left, top-left, top-right, bottom-right), texture
    // coordinates 0..1.
    virtual void OnPopulateMesh(VertexHelper& mesh) const;
    // Whether an enabled mesh modifier sits on the object: then what is drawn
    // is mesh(), not the plain rectangle.
    bool HasMeshModifiers() const;
    // Appends mesh() to the overlay as one quad entry whose triangles carry
    // the vertices' own colours (alpha times inheritedAlpha) and first
    // texture coordinates, placed on screen as canvas shows the element.
    void AppendMesh(const Canvas& canvas, DrawList& list, const Texture* texture) const;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
    mutable VertexHelper _mesh;
    mutable bool _verticesDirty = true;
    mutable int _meshRebuilds = 0;
    mutable std::uint64_t _meshPlacement = 0;
};

} // namespace Engine
