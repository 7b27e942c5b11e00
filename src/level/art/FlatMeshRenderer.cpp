#include "level/art/FlatMeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

#include <memory>
#include <optional>

namespace Vellgate::Level::Art {

FlatMeshRenderer::FlatMeshRenderer() = default;

FlatMeshRenderer::FlatMeshRenderer(const FlatMeshRenderer& other) = default;

FlatMeshRenderer::~FlatMeshRenderer() = default;

bool FlatMeshRenderer::KnownMesh(std::string_view name) { return Engine::PrimitiveNamed(name).has_value(); }

std::shared_ptr<const Engine::Mesh> FlatMeshRenderer::NamedMesh(std::string_view name) {
    const auto primitive = Engine::PrimitiveNamed(name);
    return primitive ? Engine::Mesh::Primitive(*primitive) : nullptr;
}

void FlatMeshRenderer::Apply() {
    std::shared_ptr<const Engine::Mesh> mesh = NamedMesh(_mesh);
    if (!mesh) {
        setMesh(nullptr);
        return;
    }
    if (this->mesh() != mesh) setMesh(std::move(mesh));
    if (!_madeColor || *_madeColor != _color || !sharedMaterial()) {
        auto material = std::make_shared<Engine::Material>("Standard", "Flat " + _mesh);
        material->setColor(_color);
        setSharedMaterial(std::move(material));
        _madeColor = _color;
    }
}

void FlatMeshRenderer::Awake() { Apply(); }

void FlatMeshRenderer::OnEnable() {
    // Fields read from content after the component woke are applied here,
    // before the renderer joins the pipeline.
    Apply();
    MeshRenderer::OnEnable();
}

std::unique_ptr<Engine::Component> FlatMeshRenderer::Clone() const {
    auto copy = std::make_unique<FlatMeshRenderer>(*this);
    // A renderer on an object that starts hidden (an obstacle's effect, a
    // pickup's part) never woke in the template, so it has no material to
    // share: the copy makes its own now, while its pool is filled, rather
    // than when a run first shows it.
    if (!sharedMaterial()) copy->Apply();
    return copy;
}

void FlatMeshRenderer::Reflect(Engine::TypeBuilder<FlatMeshRenderer>& t) {
    t.Name("FlatMeshRenderer")
        .Base<Engine::MeshRenderer>()
        .Field("_mesh", &FlatMeshRenderer::_mesh)
        .Field("_color", &FlatMeshRenderer::_color);
}

} // namespace Vellgate::Level::Art
