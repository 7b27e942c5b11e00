#pragma once
// A key-to-object store: each key names one enveloped file in a directory
// of the safe file system (so backups and revert apply). A key may contain
// "/" to reach a subfolder, must stay inside the directory and must not be
// empty. Objects are passed type-erased; StorageExtensions has the typed forms.

#include <string_view>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Persistence::Storage {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void Save(std::string_view name, const Engine::TypeInfo& type, const void* obj) = 0;
    // A missing entry is IOError "Could not find file '<path>'.".
    virtual void Load(const Engine::TypeInfo& type, std::string_view name, void* target) = 0;
    virtual bool ItemExists(std::string_view name) = 0;
    // Removes the entry; its backups stay.
    virtual void Delete(std::string_view name) = 0;
    virtual bool Revert(std::string_view name) = 0;
};

} // namespace Vellgate::Persistence::Storage
