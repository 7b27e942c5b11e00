#pragma once
// The common part of every migration step. A step never sees the record
// types: it reads the file as an untyped JSON object under the salt of its
// input version (none for version 0), checks the stored "dataVersion",
// sets it to its output version, applies its rewrite and writes the object
// back under its own salt with no backups.
//
// Fails with InvalidDataError "Unsupported data" when the file holds no
// JSON object (an empty or truncated file counts as holding nothing),
// "Unsupported dataVersion=<v>" when the stored version is not one the step
// reads, and with the envelope's invalid-data error when the file was
// written under another salt; other errors of the file layer pass on.

#include "persistence/save/IDataMigration.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/serialization/ValueFwd.h"

#include <optional>
#include <string_view>

namespace Vellgate::Persistence::Serialization {
class Serializer;
} // namespace Vellgate::Persistence::Serialization

namespace Vellgate::Persistence::Save {

class DataMigration : public IDataMigration {
public:
    // Which stored versions a step reads besides an absent one.
    enum class Accepts { AtMostFrom, ExactlyFrom };

    const Engine::TypeInfo& dataType() const override { return _dataType; }
    int dataVersion() const override { return _dataVersion; }
    int fromDataVersion() const override { return _fromDataVersion; }
    void Migrate(const Storage::SafeFileSystem& fileSystem, std::string_view dataPath) const override;

    // The salt a step writes with (and the next step reads with).
    const SaveSalts::Salt& salt() const { return _salt; }

protected:
    DataMigration(const Engine::TypeInfo& dataType, int fromDataVersion, int dataVersion, Accepts accepts,
                  std::optional<SaveSalts::Salt> readSalt, const SaveSalts::Salt& salt);

    // The step's own change of the object; "dataVersion" is already set.
    virtual void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const;

private:
    const Engine::TypeInfo& _dataType;
    int _fromDataVersion;
    int _dataVersion;
    Accepts _accepts;
    std::optional<SaveSalts::Salt> _readSalt;
    SaveSalts::Salt _salt;
};

} // namespace Vellgate::Persistence::Save
