/*
 * Holds a mesh as a vertex list and an index list, three indices to a triangle, and converts it to
 * and from a flat triangle list for code that edits whole triangles.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/base/Errors.h"

namespace Engine {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }

// The indices are stored unchecked.
void VertexHelper::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

// With 4 vertices already present, first is 4 and the triangles are 4,5,6 and 6,7,4, sharing the
// edge from a to c.
void VertexHelper::AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    const int first = currentVertCount();
    AddVert(a);
    AddVert(b);
    AddVert(c);
    AddVert(d);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::Check(int i) const {
    if (i < 0 || i >= currentVertCount()) throw ArgumentOutOfRangeError("i");
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    Check(i);
    vertex = _vertices[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    Check(i);
    _vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    for (int index : _indices) {
        if (index >= 0 && index < currentVertCount()) out.push_back(_vertices[static_cast<std::size_t>(index)]);
    }
}

// The stream must not be this helper's own vertices(), which Clear empties before the copy.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    for (const UIVertex& v : stream) {
        _indices.push_back(currentVertCount());
        _vertices.push_back(v);
    }
}

} // namespace Engine
