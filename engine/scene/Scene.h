#pragma once
// One loaded scene: its root objects in order and the objects it owns.
// Made by SceneManager (CreateScene, LoadScene); scene builders fill a
// loading scene with CreateObject, and the objects wake once the build is
// done.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The path it was loaded by ("Scenes/MainData") and its last part
    // ("MainData").
    const std::string& path() const { return _path; }
    const std::string& name() const { return _name; }
    // Unique per scene for the process's life.
    int handle() const { return _handle; }
    // Loaded and awake: its objects run.
    bool isLoaded() const { return _awake && !_unloaded; }

    int rootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject* GetRoot(int index) const;
    void GetRootObjects(std::vector<SceneObject*>& out) const; // appends

    // A new active root object (under parent when given, which must be in
    // this scene).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    Scene(std::string path, int handle);

    std::string _path;
    std::string _name;
    int _handle;
    bool _awake = false;
    bool _unloaded = false;
    bool _isTemplateStore = false;
    std::vector<SceneObject*> _roots;
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

} // namespace Engine
