/*
 * Resolves a reference either to a component made in code or to a path in a database. The
 * component wins wherever both are tested, and Bind and Clear reset it so that an old target
 * cannot hide the new state.
 */
#include "engine/assets/TemplateRef.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <typeindex>
#include <utility>

namespace Engine {

bool TemplateReference::isBuilt() const {
    return _built != nullptr || (_database != nullptr && _database->IsTemplateBuilt(_path));
}

SceneObject* TemplateReference::root() const {
    if (_built != nullptr) return _built->sceneObject();
    return _database != nullptr ? _database->LoadTemplate(_path) : nullptr;
}

std::string TemplateReference::file() const {
    if (_database != nullptr) return _database->FileFor(_path).generic_string();
    return _built != nullptr ? _built->sceneObject()->name() : std::string();
}

void TemplateReference::ThrowMissing(const std::type_info& component) const {
    const TypeInfo* type = _database ? _database->registry().Find(std::type_index(component)) : nullptr;
    // A type that is not registered, or a reference without a database, falls back to the
    // implementation-defined typeid name.
    const std::string name = type ? type->name() : std::string(component.name());
    throw InvalidDataError(file() + ": the template's root has no " + name);
}

void TemplateReference::Bind(AssetDatabase& database, std::string path) {
    // Comes first because path is moved from below, and an exception here leaves the reference as
    // it was.
    database.NoteTemplateReference(path);
    _database = &database;
    _path = std::move(path);
    _built = nullptr;
}

void TemplateReference::Clear() {
    _database = nullptr;
    _path.clear();
    _built = nullptr;
}

} // namespace Engine
