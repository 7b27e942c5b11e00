#pragma once
// What the window scenes share: the screen set to the picture's size with
// fresh shader globals and a render pipeline on the back end, and the
// coloured cube blocks they build their props from.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace WindowScene {

inline std::unique_ptr<Engine::RenderPipeline> StartPicture(Engine::Runtime& runtime, Engine::IRenderBackend& backend,
                                                            int width, int height) {
    Engine::Screen::Device device;
    device.width = width;
    device.height = height;
    Engine::Screen::Configure(device);
    Engine::Shader::ResetGlobalsForTests();
    return std::make_unique<Engine::RenderPipeline>(runtime.loop(), &backend);
}

inline std::shared_ptr<Engine::Material> Coloured(const char* name, Engine::Color colour) {
    auto material = std::make_shared<Engine::Material>("World", name);
    material->setColor(colour);
    return material;
}

inline Engine::MeshRenderer* Block(const char* name, Engine::Transform* parent, Engine::Vector3 at,
                                   Engine::Vector3 scale, Engine::Color colour) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(scale);
    auto* renderer = o->AddComponent<Engine::MeshRenderer>();
    renderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    renderer->setSharedMaterial(Coloured(name, colour));
    return renderer;
}

} // namespace WindowScene
