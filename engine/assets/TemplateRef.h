#pragma once
// A reference to a template in content that is built when it is first used
// rather than when the asset holding it is read, so that an asset listing a
// hundred templates costs a hundred paths until something asks for one.
// Content writes it like any template reference, {"$asset": "path"}; the
// reader checks only that the file is there, and the template's own load
// (through the database that read the reference) checks the rest, that it
// is a template among them, when get() first runs. A reference made from a component
// that exists already (made in code) simply holds it. Copies share what
// the first get() built: the database keeps one template per path.
// ComponentFactory::Register<T>() lets content hold TemplateRef<T>.
//
// Fails: get() passes on the template's load errors (InvalidDataError
// naming the file) and throws InvalidDataError "<file>: the template's root
// has no <T>" when the root lacks the component. Main thread only.

#include "engine/scene/Component.h"

#include <string>
#include <typeinfo>

namespace Engine {

class AssetDatabase;
class ContentReader;
class SceneObject;

class TemplateReference {
public:
    TemplateReference() = default;

    // Something to get: a content path, or a template made in code.
    explicit operator bool() const { return _built != nullptr || _database != nullptr; }
    // The content path; empty for a template made in code.
    const std::string& path() const { return _path; }
    // The file for messages ("content/Level/Chunks/X.json"), or the root's
    // name for a template made in code.
    std::string file() const;
    // Whether the template exists already (get() then builds nothing).
    bool isBuilt() const;
    // The template's root, built on first use; null for an empty reference.
    // Asked of the database each time, so a template it unloaded is built
    // again rather than reached through a stale pointer.
    SceneObject* root() const;

protected:
    explicit TemplateReference(Component* built) : _built(built) {}
    Component* built() const { return _built; }
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

private:
    friend class ContentReader;
    void Bind(AssetDatabase& database, std::string path);
    void Clear();

    AssetDatabase* _database = nullptr;
    std::string _path;
    Component* _built = nullptr;
};

template <class T>
class TemplateRef : public TemplateReference {
public:
    TemplateRef() = default;
    // A template made in code (implicit, so lists of built templates read as before).
    TemplateRef(T* built) : TemplateReference(built) {}

    // The root's T, the template built on first use; null for an empty reference.
    T* get() const {
        if (Component* made = built()) return dynamic_cast<T*>(made);
        SceneObject* root = this->root();
        if (root == nullptr) return nullptr;
        T* object = root->template GetComponent<T>();
        if (object == nullptr) ThrowMissing(typeid(T));
        return object;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

} // namespace Engine
