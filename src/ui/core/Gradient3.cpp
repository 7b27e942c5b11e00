/*
 * Recolours or rebuilds a graphic's mesh from a colour gradient. ModifyMesh copies the incoming
 * vertices to _vertexList and picks one routine by layout type. The measured layouts turn a
 * vertex's place into a gradient time and blend through Recolor, while the generated ones write
 * gradient colours straight into new vertices. Setters store a value and mark the graphic dirty,
 * so the change shows at its next mesh rebuild. Layouts that measure the element's rectangle need
 * the transform found in Awake and leave the mesh as it is without it.
 */
#include "ui/core/Gradient3.h"

#include "engine/base/MathUtil.h"
#include "engine/base/TextFormat.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Vellgate::UI::Core {

namespace {

// Doubles as the index of the radial fan's centre vertex, which is added right after rim vertices
// 0 to 63.
constexpr int RimSegments = 64;

// 1 / extent, or 0 for an extent too small to divide by.
float InverseOf(float extent) {
    // The comparison is also false for NaN, which therefore gives 0 too.
    return std::fabs(extent) > std::numeric_limits<float>::denorm_min() ? 1.0f / extent : 0.0f;
}

Engine::UIVertex WhiteVertex(Engine::Vector3 position, Engine::Vector3 normal) {
    Engine::UIVertex v = Engine::UIVertex::Zero();
    v.position = position;
    v.normal = normal;
    // White is neutral under Multiply, so there a new vertex takes the gradient colour itself.
    v.color = Engine::Color32(255, 255, 255, 255);
    return v;
}

} // namespace

Gradient3::Gradient3() {
    _effectGradient.setColorKeys({Engine::GradientColorKey(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f),
                                  Engine::GradientColorKey(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f)});
}

void Gradient3::Awake() { _rectTransform = Engine::RectTransform::Of(sceneObject()); }

void Gradient3::setGradientType(Type value) {
    _gradientType = value;
    SetVerticesDirty();
}

void Gradient3::setBlendMode(Blend value) {
    _blendMode = value;
    SetVerticesDirty();
}

void Gradient3::setOffset(float value) {
    _offset = value;
    SetVerticesDirty();
}

void Gradient3::setEffectGradient(Engine::Gradient value) {
    _effectGradient = std::move(value);
    SetVerticesDirty();
}

void Gradient3::SetVerticesDirty() {
    // Writing the public fields directly skips this call, and the old colours then stay until
    // something else has the mesh rebuilt.
    if (Engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

// colorA is the vertex's own colour, colorB the gradient's. Override replaces the vertex alpha as
// well, so a fade held in the vertex colours is lost, while Multiply keeps it as a factor. A value
// outside the enum falls through to the unchanged vertex colour.
Engine::Color Gradient3::BlendColor(Engine::Color colorA, Engine::Color colorB) const {
    switch (_blendMode) {
    case Blend::Override:
        return colorB;
    case Blend::Add:
        return colorA + colorB;
    case Blend::Multiply:
        return colorA * colorB;
    }
    return colorA;
}

// Offsets and distances can push t out of range; clamping makes the gradient's end colours hold
// there.
Engine::Color Gradient3::Eval(float t) const { return _effectGradient.Evaluate(Engine::Clamp01(t)); }

Engine::Color32 Gradient3::Recolor(Engine::Color32 vertexColor, float t) const {
    return Engine::Color32(BlendColor(Engine::Color(vertexColor), Eval(t)));
}

void Gradient3::ModifyMesh(Engine::VertexHelper& mesh) {
    if (!IsActive() || mesh.currentVertCount() == 0) return;
    // Must come before the layouts run: Radial and Diamond clear the mesh and then work from this
    // copy.
    mesh.GetUIVertexStream(_vertexList);
    switch (_gradientType) {
    case Type::Horizontal:
        ModifyAlong(mesh, 0);
        return;
    case Type::Vertical:
        ModifyAlong(mesh, 1);
        return;
    case Type::Radial:
        ModifyRadial(mesh);
        return;
    case Type::Diamond:
        ModifyDiamond(mesh);
        return;
    case Type::GeneratedHorizontal:
        Generate(mesh, 0);
        return;
    case Type::GeneratedVertical:
        Generate(mesh, 1);
        return;
    }
    Engine::Console::LogError(Engine::Format("Unhandled gradient type '{0}'", static_cast<int>(_gradientType)));
}

void Gradient3::ModifyAlong(Engine::VertexHelper& mesh, int axis) {
    if (!_rectTransform) return;
    const Engine::Rect r = _rectTransform->rect();
    const float low = axis == 0 ? r.xMin() : r.yMin();
    const float high = axis == 0 ? r.xMax() : r.yMax();
    const float inv = InverseOf(high - low);
    Engine::UIVertex v;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(v, i);
        // With the rectangle from -50 to 50 and an offset of 0.25, a vertex at 0 gets 0.01 * 50 -
        // 0.25 = 0.25. A positive offset thus moves the gradient towards the high side. With no
        // extent, inv is 0 and each vertex gets -_offset.
        v.color = Recolor(v.color, inv * (v.position[axis] - low) - _offset);
        mesh.SetUIVertex(v, i);
    }
}

void Gradient3::ModifyDiamond(Engine::VertexHelper& mesh) {
    const int n = static_cast<int>(_vertexList.size());
    float bottom = _vertexList[0].position.y;
    float top = bottom;
    for (int i = n - 1; i >= 1; --i) {
        const float y = _vertexList[static_cast<std::size_t>(i)].position.y;
        if (y > top) {
            top = y;
        } else if (y < bottom) {
            bottom = y;
        }
    }
    mesh.Clear();
    for (const Engine::UIVertex& v : _vertexList)
        mesh.AddVert(v);
    const float m = (bottom + top) * 0.5f;
    const Engine::Vector3 centre(m, m, _vertexList[0].position.z);
    // The centre takes index n, directly behind the n copied vertices, and the triangles below
    // count on that.
    mesh.AddVert(WhiteVertex(centre, _vertexList[0].normal));
    for (int i = 1; i < n; ++i)
        mesh.AddTriangle(i - 1, i, n);
    // Closes the ring between the last vertex and the first, a pair the loop doesn't reach.
    mesh.AddTriangle(0, n - 1, n);
    const float h = InverseOf(top - bottom);
    Engine::UIVertex v;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(v, i);
        // The distance is divided by the full height and not doubled as in ModifyRadial: at height
        // 100, a vertex 50 away from the centre vertex gets 0.5 before the offset.
        v.color = Recolor(v.color, h * Engine::Distance(v.position, centre) - _offset);
        mesh.SetUIVertex(v, i);
    }
}

void Gradient3::ModifyRadial(Engine::VertexHelper& mesh) {
    const int n = static_cast<int>(_vertexList.size());
    float left = _vertexList[0].position.x, right = left;
    float bottom = _vertexList[0].position.y, top = bottom;
    for (int i = n - 1; i >= 1; --i) {
        const Engine::Vector3& p = _vertexList[static_cast<std::size_t>(i)].position;
        if (p.x > right) {
            right = p.x;
        } else if (p.x < left) {
            left = p.x;
        }
        if (p.y > top) {
            top = p.y;
        } else if (p.y < bottom) {
            bottom = p.y;
        }
    }
    mesh.Clear();
    const float cx = (right + left) * 0.5f, cy = (bottom + top) * 0.5f;
    const float rx = (right - left) * 0.5f, ry = (top - bottom) * 0.5f;
    // These are inverses of the full width and height, not of the radii, which is why the distance
    // below is doubled.
    const float w = InverseOf(right - left), h = InverseOf(top - bottom);
    const float z0 = _vertexList[0].position.z;
    const Engine::Vector3 normal = _vertexList[0].normal;
    for (int k = 0; k < RimSegments; ++k) {
        // Steps of 5.625 degrees, so k 16 stands at 90. The loop ends at 63 because 64 would
        // repeat the first point.
        const float angle = static_cast<float>(k) * 360.0f * (1.0f / RimSegments) * Engine::Deg2Rad;
        mesh.AddVert(WhiteVertex(Engine::Vector3(std::cos(angle) * rx, std::sin(angle) * ry, z0), normal));
    }
    mesh.AddVert(WhiteVertex(Engine::Vector3(cx, cy, z0), normal));
    for (int k = 1; k < RimSegments; ++k)
        mesh.AddTriangle(k - 1, k, RimSegments);
    mesh.AddTriangle(0, RimSegments - 1, RimSegments);
    Engine::UIVertex v;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(v, i);
        const float dx = std::fabs(v.position.x - cx) * w, dy = std::fabs(v.position.y - cy) * h;
        // At width 200, a vertex 100 to the right of cx has dx 0.5 and, level with the centre,
        // gets 1 before the offset; the centre itself gets 0.
        v.color = Recolor(v.color, 2.0f * std::sqrt(dx * dx + dy * dy) - _offset);
        mesh.SetUIVertex(v, i);
    }
}

// Builds a triangle strip along axis with one pair of vertices per gradient stop. Colours come
// straight from the gradient, so neither the blend mode nor the offset plays a part here.
void Gradient3::Generate(Engine::VertexHelper& mesh, int axis) {
    if (!_rectTransform) return;
    const int cross = 1 - axis;
    const Engine::Rect r = _rectTransform->rect();
    const float start = axis == 0 ? r.xMin() : r.yMin();
    const float end = axis == 0 ? r.xMax() : r.yMax();
    const float crossMin = axis == 0 ? r.yMin() : r.xMin();
    const float crossMax = axis == 0 ? r.yMax() : r.xMax();
    const Engine::Vector2 direction = axis == 0 ? Engine::Vector2(1.0f, 0.0f) : Engine::Vector2(0.0f, 1.0f);
    const float z = _rectTransform->position().z;

    mesh.Clear();
    _vertexList.clear();
    _generatedVertexEntries.clear();
    auto entry = [&](float t, Engine::Vector2 uv) {
        // The cross coordinate stays 0 at this point; it is filled in for each side when the
        // vertices are written.
        const Engine::Vector2 at = direction * Engine::LerpUnclamped(start, end, t);
        return GeneratedVertexEntry{t, _effectGradient.Evaluate(t), Engine::Vector3(at, 0.0f), uv};
    };
    for (const Engine::GradientColorKey& key : _effectGradient.colorKeys()) {
        _generatedVertexEntries.push_back(entry(key.time, direction * key.time));
    }
    for (const Engine::GradientAlphaKey& key : _effectGradient.alphaKeys()) {
        const auto& colors = _effectGradient.colorKeys();
        // Evaluate already combines colour and alpha, so an alpha key at exactly a colour key's
        // time needs no entry of its own. A second one would only add a band of no width.
        const bool shared =
            std::any_of(colors.begin(), colors.end(), [&](const auto& c) { return c.time == key.time; });
        if (!shared) _generatedVertexEntries.push_back(entry(key.time, direction * key.time));
    }
    std::stable_sort(_generatedVertexEntries.begin(), _generatedVertexEntries.end(),
                     [](const GeneratedVertexEntry& a, const GeneratedVertexEntry& b) { return a.t < b.t; });
    // The strip has to reach both ends of the rectangle. Keys at 0.2 and 0.6 become entries at 0,
    // 0.2, 0.6 and 1. This step also makes the list non-empty, which the back() call below depends
    // on.
    if (_generatedVertexEntries.empty() || _generatedVertexEntries.front().t != 0.0f) {
        _generatedVertexEntries.insert(_generatedVertexEntries.begin(), entry(0.0f, Engine::Vector2(0.0f)));
    }
    if (_generatedVertexEntries.back().t != 1.0f) _generatedVertexEntries.push_back(entry(1.0f, direction));

    // Entry k owns vertices 2k and 2k + 1. Four entries give 8 vertices and 6 triangles, two for
    // each of the three bands. The vertices are added blank so that SetUIVertex can fill them by
    // index.
    const int count = static_cast<int>(_generatedVertexEntries.size()) * 2;
    for (int i = 0; i < count; ++i)
        mesh.AddVert(Engine::UIVertex::Zero());
    for (int i = 0; i + 2 < count; ++i)
        mesh.AddTriangle(i, i + 1, i + 2);
    Engine::UIVertex v;
    for (int k = 0; k < static_cast<int>(_generatedVertexEntries.size()); ++k) {
        const GeneratedVertexEntry& e = _generatedVertexEntries[static_cast<std::size_t>(k)];
        for (int s = 0; s < 2; ++s) {
            v = Engine::UIVertex::Zero();
            v.position = Engine::Vector3(e.position.x, e.position.y, z);
            v.position[cross] = s == 0 ? crossMin : crossMax;
            Engine::Vector2 uv = e.uv;
            // Across the strip uv runs from 0 to 1, along it uv is the stop's time: on axis 0 a
            // stop at 0.25 gets (0.25, 0) and (0.25, 1).
            uv[cross] = static_cast<float>(s);
            v.uv0 = Engine::Vector4(uv.x, uv.y, 0.0f, 0.0f);
            v.color = Engine::Color32(e.color);
            mesh.SetUIVertex(v, 2 * k + s);
        }
    }
}

std::unique_ptr<Engine::Component> Gradient3::Clone() const {
    auto copy = std::unique_ptr<Gradient3>(new Gradient3(*this));
    // The cached transform belongs to the original's object; the copy looks up its own in Awake.
    copy->_rectTransform = nullptr;
    return copy;
}

void Gradient3::Reflect(Engine::TypeBuilder<Gradient3>& t) {
    t.Name("Gradient3")
        .Base<Engine::Behaviour>()
        .Field("_gradientType", &Gradient3::_gradientType)
        .Field("_blendMode", &Gradient3::_blendMode)
        .Field("_offset", &Gradient3::_offset);
}

} // namespace Vellgate::UI::Core
