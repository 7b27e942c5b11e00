#pragma once
// A robot model's tree as text: each object's name and local position,
// "[set]" or "[own]" for a mesh renderer with or without the given set
// material, its children in braces, depth first. Two trees with the same
// digest have the same parts in the same places with the same materials.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <sstream>
#include <string>

namespace Vellgate::Tests {

inline std::string ModelDigest(const Engine::Transform& node, const Engine::Material* setMaterial) {
    std::ostringstream out;
    const Engine::Vector3 p = node.localPosition();
    out << node.sceneObject()->name() << "(" << p.x << "," << p.y << "," << p.z << ")";
    if (auto* renderer = node.sceneObject()->GetComponent<Engine::MeshRenderer>())
        out << (renderer->sharedMaterial().get() == setMaterial ? "[set]" : "[own]");
    out << "{";
    for (int i = 0; i < node.childCount(); ++i)
        out << ModelDigest(*node.GetChild(i), setMaterial);
    out << "}";
    return out.str();
}

} // namespace Vellgate::Tests
