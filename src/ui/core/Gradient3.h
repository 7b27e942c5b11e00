#pragma once
// Colours the mesh of the graphic on its object from a colour gradient each
// time the graphic rebuilds it. Horizontal and Vertical recolour the
// graphic's vertices by their place across the element's rectangle; Radial
// replaces the mesh by a 64-segment elliptical fan and Diamond re-fans it
// around a centre vertex, both coloured by distance from the centre; the
// two generated modes throw the mesh away and build a rectangle cut into
// bands at every gradient key, so each stop shows exactly where it is.
//
// The setters always mark the mesh for rebuilding, also when the value is
// unchanged; features that edit the gradient's keys in place call
// SetVerticesDirty. An unknown type logs "Unhandled gradient type '{0}'" and
// leaves the mesh alone. A mesh without extent along a measured axis takes
// that axis's factor as 0, so a flat mesh still gets finite colours.

#include "engine/base/Color.h"
#include "engine/base/Gradient.h"
#include "engine/base/Math.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"
#include "ui/core/Gradient3Type.h"

#include <vector>

namespace Engine {
class RectTransform;
class VertexHelper;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class Gradient3 : public Engine::BaseMeshEffect {
public:
    using Type = Gradient3Type;
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    struct GeneratedVertexEntry {
        float t = 0.0f;
        Engine::Color color;
        Engine::Vector3 position{0.0f};
        Engine::Vector2 uv{0.0f};
    };

    Gradient3();

    Type gradientType() const { return _gradientType; }
    void setGradientType(Type value);
    Blend blendMode() const { return _blendMode; }
    void setBlendMode(Blend value);
    float offset() const { return _offset; }
    void setOffset(float value);
    const Engine::Gradient& effectGradient() const { return _effectGradient; }
    void setEffectGradient(Engine::Gradient value);
    void SetVerticesDirty();

    void ModifyMesh(Engine::VertexHelper& mesh) override;
    Engine::Color BlendColor(Engine::Color colorA, Engine::Color colorB) const;

    static void Reflect(Engine::TypeBuilder<Gradient3>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0.0f;
    Engine::Gradient _effectGradient;

protected:
    void Awake() override;

private:
    Engine::Color Eval(float t) const;
    void ModifyAlong(Engine::VertexHelper& mesh, int axis);
    void ModifyDiamond(Engine::VertexHelper& mesh);
    void ModifyRadial(Engine::VertexHelper& mesh);
    void Generate(Engine::VertexHelper& mesh, int axis);
    Engine::Color32 Recolor(Engine::Color32 vertexColor, float t) const;

    std::vector<Engine::UIVertex> _vertexList;
    Engine::RectTransform* _rectTransform = nullptr;
    std::vector<GeneratedVertexEntry> _generatedVertexEntries;
};

} // namespace Vellgate::UI::Core
