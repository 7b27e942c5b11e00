#include "engine/scene/Scene.h"

#include "engine/base/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

Scene::Scene(std::string path, int handle) : _path(std::move(path)), _name(LastPart(_path)), _handle(handle) {}

// Objects are freed children first is not needed: each is owned here and a
// SceneObject's destructor touches only its own components.
Scene::~Scene() = default;

SceneObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) throw ArgumentOutOfRangeError("index");
    return _roots[static_cast<std::size_t>(index)];
}

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    out.insert(out.end(), _roots.begin(), _roots.end());
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto* m = SceneManager::active();
    if (!m) throw InvalidOperationError("Scene objects need a running SceneManager.");
    return m->CreateObjectIn(*this, std::move(name), parent, std::move(transform));
}

} // namespace Engine
