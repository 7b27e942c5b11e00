#pragma once
// The mesh renderer content places until real models exist: one of the
// engine's procedural primitives ("Cube", "Sphere", "Capsule", "Quad"),
// flat shaded in one colour, sized by its object's scale. The chunk
// templates' ground, obstacles, coins and pickups and the runner's model
// carry one each.
//
// The mesh and a material of that colour are made when the component
// wakes (content load or clone) and are shared with its copies, so pooled
// instances draw with the template's material and a spawn allocates
// nothing here. A template renderer that never woke (its object starts
// hidden) has none to share: each copy makes its own as it is made. A
// material another component gives the renderer (a drone's look, a
// number's override) stays through disabling and enabling: only a change
// of the colour field makes a new one. Being a MeshRenderer, it joins the
// running render pipeline while enabled on an active object.
//
// Fails: an unknown mesh name draws nothing (the content check refuses it
// through KnownMesh).

#include "engine/base/Color.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class FlatMeshRenderer : public Engine::MeshRenderer {
public:
    FlatMeshRenderer();
    FlatMeshRenderer(const FlatMeshRenderer& other);
    ~FlatMeshRenderer() override;

    // ---- template fields ----
    std::string _mesh = "Cube";
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    static bool KnownMesh(std::string_view name);
    // The shared mesh a content name stands for; null for an unknown name.
    static std::shared_ptr<const Engine::Mesh> NamedMesh(std::string_view name);
    // Makes the mesh and material from the fields when they are not made
    // yet (or the fields changed).
    void Apply();

    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<FlatMeshRenderer>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The colour the fields' material was made in; unset before the first.
    std::optional<Engine::Color> _madeColor;
};

} // namespace Vellgate::Level::Art
