#pragma once
// Reads one content file's JSON into registered objects: field values of
// data assets and components, and the object trees of templates and scenes.
// One reader per file, so every error it throws is an InvalidDataError whose
// message starts with that file's name and names the field (see
// AssetDatabase for the forms). Tree building is two passes: every node and
// component is made first, then component fields are read, so {"$obj": id}
// may point forwards, backwards or at an ancestor.

#include "engine/assets/ComponentFactory.h"
#include "engine/json/JsonFwd.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetDatabase;
class Component;
class SceneObject;
class TemplateReference;
class Transform;
class TypeInfo;

class ContentReader {
public:
    using JsonValue = Json::Value;
    // Makes a node's object: (name, parent or null for a root, its transform
    // or null for a plain one).
    using MakeObject =
        std::function<SceneObject*(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform)>;

    ContentReader(AssetDatabase& database, std::string fileName);

    const std::string& fileName() const { return _fileName; }

    // Reads value into the object of type at address.
    void ReadValue(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path);
    // Reads a {"field": value} object into the record at object; a key in
    // skip is passed over (the "$type" of an inline record, the transform's
    // own members beside a layout).
    void ReadFields(const JsonValue& fields, const TypeInfo& type, void* object, const std::string& path,
                    std::initializer_list<std::string_view> skip = {});

    // Pass one: makes the node and its subtree with their components.
    SceneObject* BuildNode(const JsonValue& node, Transform* parent, const MakeObject& make, const std::string& path);
    // Pass two: reads the fields of every component made so far.
    void ReadPendingFields();

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    [[noreturn]] void FailAt(const std::string& problem) const;

private:
    struct Entry {
        SceneObject* node = nullptr;
        Component* component = nullptr;
        const TypeInfo* type = nullptr; // the component's registered type; null for a node
        void* object = nullptr;         // the component as that type
    };
    struct Pending {
        const JsonValue* fields;
        const TypeInfo* type;
        void* object;
        std::string path;
    };

    bool ReadSpecial(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path);
    // Files a node or component under its "id" for {"$obj": id}.
    void EnterObject(const JsonValue& id, const std::string& path, const Entry& entry);
    void ReadPointer(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path);
    void ReadTemplateReference(const JsonValue& value, TemplateReference& reference, const std::string& path);
    void ReadEnum(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path);
    // The node's transform kind ("$type"); null for a plain Transform.
    const ComponentFactory::TransformKind* TransformKindOf(const JsonValue& value, const std::string& path) const;
    void ReadTransform(const JsonValue& value, Transform& transform, const ComponentFactory::TransformKind* kind,
                       const std::string& path);
    // The object of a scene-side pointee type (SceneObject, Transform, a
    // component type) for a node/component; null when none fits.
    std::pair<void*, const TypeInfo*> SceneTarget(SceneObject* node, Component* component,
                                                  const TypeInfo* componentType, void* componentObject,
                                                  const TypeInfo& pointee) const;
    bool IsSceneType(const TypeInfo& type) const;

    AssetDatabase& _database;
    std::string _fileName;
    std::map<std::int64_t, Entry> _objects;
    std::vector<Pending> _pending;
};

} // namespace Engine
