#pragma once
// A graphic's mesh under construction: indexed vertices and triangles. The
// graphic fills it, then each mesh modifier on its object reads and rewrites
// it; the finished mesh is what the canvas draws. Storage is kept across
// rebuilds, so a rebuild of a mesh of the same size allocates nothing.
//
// Fails: reading or writing a vertex outside 0..currentVertCount - 1 throws
// ArgumentOutOfRangeError("i").

#include "engine/ui/UIVertex.h"

#include <vector>

namespace Engine {

class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void Clear();
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // A quad's four corners (in order around it) as two triangles.
    void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    // The mesh as a triangle list (three vertices per triangle); out is
    // cleared first.
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    // Replaces the mesh with a triangle list (each vertex its own index).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

private:
    void Check(int i) const;
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
