#pragma once
// One migration step of a save file: it reads the file of its record type
// at its input version (fromDataVersion) and rewrites it in place at its
// output version (dataVersion), under that version's salt.

#include <string_view>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Persistence::Storage {
class SafeFileSystem;
}

namespace Vellgate::Persistence::Save {

class IDataMigration {
public:
    virtual ~IDataMigration() = default;
    virtual const Engine::TypeInfo& dataType() const = 0;
    virtual int dataVersion() const = 0;
    virtual int fromDataVersion() const = 0;
    virtual void Migrate(const Storage::SafeFileSystem& fileSystem, std::string_view dataPath) const = 0;
};

} // namespace Vellgate::Persistence::Save
