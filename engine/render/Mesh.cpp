/*
 * Builds triangle meshes and derives their normals and bounds. The procedural shapes are assembled
 * from separate triangles, then go through the public setters in a fixed order: vertices,
 * triangles, normals. SetTriangles checks indices against the vertices already there, and
 * SetVertices drops the normals, so another order would throw or lose data. Each change of
 * vertices, normals or triangles raises _version, which tells holders of a copy that it is stale.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"

#include <array>
#include <atomic>
#include <cmath>

namespace Engine {

namespace {

std::atomic<int> nextMeshId{1};

// Triangles without shared corners, so RecalculateNormals gives each face
// its own normal.
void AddTriangle(std::vector<Vector3>& v, std::vector<std::uint32_t>& t, Vector3 a, Vector3 b, Vector3 c) {
    // Taken before the pushes, so it is the index of a: with 6 vertices present the new triangle
    // is 6, 7, 8.
    const auto base = static_cast<std::uint32_t>(v.size());
    v.push_back(a);
    v.push_back(b);
    v.push_back(c);
    t.push_back(base);
    t.push_back(base + 1);
    t.push_back(base + 2);
}

// Clockwise seen from outside: the front face of a left-handed world.
void AddQuad(std::vector<Vector3>& v, std::vector<std::uint32_t>& t, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Split along the a-c diagonal; both halves keep the quad's winding. A quad adds 6 vertices,
    // so the cube has 36.
    AddTriangle(v, t, a, b, c);
    AddTriangle(v, t, a, c, d);
}

std::shared_ptr<Mesh> MakeCube() {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    const float h = 0.5f;
    // -z, +z, -x, +x, -y, +y faces; corners clockwise seen from outside.
    AddQuad(v, t, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    AddQuad(v, t, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
    AddQuad(v, t, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
    AddQuad(v, t, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    AddQuad(v, t, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    AddQuad(v, t, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    auto m = std::make_shared<Mesh>("Cube");
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<Mesh> MakeQuad() {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    AddQuad(v, t, {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f});
    auto m = std::make_shared<Mesh>("Quad");
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

// A latitude-longitude sphere of radius r whose upper and lower halves are
// pulled apart by stretch (a capsule's cylinder).
std::shared_ptr<Mesh> MakeRound(const char* name, float radius, float stretch) {
    // A sphere comes to 168 triangles: 12 at each pole and 24 in each of the 6 rows between. A
    // capsule adds 24 for its cylinder.
    constexpr int Rings = 4; // per hemisphere
    constexpr int Segments = 12;
    // ring 0 is the top pole, 2 * Rings the bottom one; the equator ring
    // belongs to the upper or the lower half as asked.
    auto point = [&](int ring, int segment, bool lower) {
        // Ring 4 of 8 gives half of Pi, the equator, where r is the full radius and y is about 0.
        const float polar = static_cast<float>(ring) * Pi / static_cast<float>(2 * Rings);
        const float azimuth = static_cast<float>(segment) * 2.0f * Pi / static_cast<float>(Segments);
        const float y = radius * std::cos(polar);
        const float r = radius * std::sin(polar);
        // With radius 0.5 and stretch 0.5 the poles land at y = 1 and y = -1, a capsule 2 tall.
        const float offset = lower ? -stretch : stretch;
        return Vector3(r * std::cos(azimuth), y + offset, r * std::sin(azimuth));
    };
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    for (int ring = 0; ring < 2 * Rings; ++ring) {
        // The capsule's cylinder sits between the two equator rows.
        const bool cylinder = stretch > 0.0f && ring == Rings;
        for (int s = 0; s < Segments; ++s) {
            // Both edges of a row use the same half. Row 3 ends on the upper equator and row 4
            // starts on the lower one, which leaves the gap the cylinder quads fill.
            const bool lower = ring >= Rings;
            const Vector3 a = point(ring, s, lower), b = point(ring, s + 1, lower);
            const Vector3 c = point(ring + 1, s + 1, lower), d = point(ring + 1, s, lower);
            if (cylinder)
                AddQuad(v, t, point(Rings, s, true), point(Rings, s, false), point(Rings, s + 1, false),
                        point(Rings, s + 1, true));
            // At a pole two corners of the quad meet in one point (a and b at the top, c and d at
            // the bottom), so one triangle covers the cell and no zero-area one is added.
            if (ring == 0) AddTriangle(v, t, a, c, d);
            else if (ring == 2 * Rings - 1) AddTriangle(v, t, a, b, d);
            else AddQuad(v, t, a, b, c, d);
        }
    }
    auto m = std::make_shared<Mesh>(name);
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

} // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(nextMeshId++) {}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built together on the first call and shared afterwards. The order here matches the switch,
    // not the enum's values, which have gaps (Cube is 3, Quad is 5) and cannot serve as indices.
    static const std::array<std::shared_ptr<const Mesh>, 4> meshes{
        MakeRound("Sphere", 0.5f, 0.0f), MakeRound("Capsule", 0.5f, 0.5f), MakeCube(), MakeQuad()};
    switch (type) {
    case PrimitiveType::Sphere:
        return meshes[0];
    case PrimitiveType::Capsule:
        return meshes[1];
    case PrimitiveType::Cube:
        return meshes[2];
    case PrimitiveType::Quad:
        return meshes[3];
    }
    throw ArgumentOutOfRangeError("type");
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    // The old normals belong to the old vertices and may differ in number. RecalculateBounds
    // raises the version for this edit.
    _normals.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != _vertices.size()) throw ArgumentError("There must be one normal per vertex.", "normals");
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) throw ArgumentError("The index count must be a multiple of 3.", "triangles");
    // Checked before the move, so a bad index leaves the current triangles untouched.
    for (std::uint32_t i : triangles)
        if (i >= _vertices.size()) throw ArgumentError("A triangle index is outside the vertices.", "triangles");
    _triangles = std::move(triangles);
    ++_version;
}

void Mesh::RecalculateNormals() {
    ++_version;
    _normals.assign(_vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const Vector3 a = _vertices[_triangles[i]], b = _vertices[_triangles[i + 1]], c = _vertices[_triangles[i + 2]];
        // Clockwise corners give the outward side. The quad's first triangle has edges (0, 1, 0)
        // and (1, 1, 0), whose cross product is (0, 0, -1), towards -z.
        Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has length 0; it gets a zero normal instead of a division by
        // zero.
        n = len > 0.0f ? n / len : Vector3(0.0f);
        // Normals are written, not averaged: a vertex shared by several triangles keeps the last
        // one's.
        for (int k = 0; k < 3; ++k)
            _normals[_triangles[i + static_cast<std::size_t>(k)]] = n;
    }
}

// Every edit of the vertices ends here (SetVertices and a baked pose).
void Mesh::RecalculateBounds() {
    ++_version;
    // Without a vertex there is no starting point for lo and hi, so the box goes back to its
    // default.
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    Vector3 lo = _vertices[0], hi = _vertices[0];
    for (const Vector3& p : _vertices) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    _bounds.SetMinMax(lo, hi);
}

} // namespace Engine
