#pragma once
// Triangles the renderer draws: positions, one normal per vertex (flat
// shading keeps faces apart, so vertices are not shared across faces) and
// a triangle index list, with local bounds. Primitive() gives the shared
// procedural meshes; their tessellation is fixed so both builds cull and
// draw the same triangles.
//
// Fails: SetTriangles with an index outside the vertices or a count that
// is not a multiple of 3 throws ArgumentError("triangles"); SetVertices and
// SetNormals of different lengths make SetNormals throw
// ArgumentError("normals").

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "engine/render/PrimitiveType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const std::string& name() const { return _name; }
    int id() const { return _id; }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<std::uint32_t>& triangles() const { return _triangles; }
    const Bounds& bounds() const { return _bounds; }
    // Changes with every edit of the contents (a pose baked into the mesh
    // included), so a back end holding a copy knows to upload it again.
    std::uint64_t version() const { return _version; }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetTriangles(std::vector<std::uint32_t> triangles);
    // Normals of each triangle's plane on its three corners.
    void RecalculateNormals();
    void RecalculateBounds();

private:
    // Bakes poses into a mesh's own storage, so a steady bake allocates nothing.
    friend class SkinnedMeshRenderer;

    std::string _name;
    int _id;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<std::uint32_t> _triangles;
    Bounds _bounds;
    std::uint64_t _version = 0;
};

} // namespace Engine
