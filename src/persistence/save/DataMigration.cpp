/*
 * Moves one save file from an older data version to a newer one. Migrate reads the file as a
 * generic value tree, checks its version, sets the new number, lets Rewrite change the data and
 * saves the tree under the same path with the new salt. Saving comes last, so a refused file or a
 * failing Rewrite never reaches it.
 */
#include "persistence/save/DataMigration.h"

#include "engine/base/Errors.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <string>
#include <vector>

namespace Vellgate::Persistence::Save {

using Serialization::Value;

namespace {

// An absent salt stays absent instead of becoming an empty vector, which keeps the two cases apart
// for WithSalt.
std::optional<std::vector<std::uint8_t>> ToBytes(const std::optional<SaveSalts::Salt>& salt) {
    if (!salt) return std::nullopt;
    return std::vector<std::uint8_t>(salt->begin(), salt->end());
}

// Serves the error text in Migrate; a stored version that is neither an integer nor a string is
// shown by the name of its kind.
std::string Display(const Value& v) {
    switch (v.kind()) {
    case Serialization::ValueKind::Int64:
        return std::to_string(v.asInt64());
    case Serialization::ValueKind::Int32:
        return std::to_string(v.asInt32());
    case Serialization::ValueKind::String:
        return v.asString();
    default:
        return Value::KindName(v.kind());
    }
}

} // namespace

DataMigration::DataMigration(const Engine::TypeInfo& dataType, int fromDataVersion, int dataVersion, Accepts accepts,
                             std::optional<SaveSalts::Salt> readSalt, const SaveSalts::Salt& salt)
    : _dataType(dataType), _fromDataVersion(fromDataVersion), _dataVersion(dataVersion), _accepts(accepts),
      _readSalt(readSalt), _salt(salt) {}

// With this empty body a migration changes only the version number and the salt.
void DataMigration::Rewrite(Serialization::ValueDictionary&, Serialization::Serializer&) const {}

void DataMigration::Migrate(const Storage::SafeFileSystem& fileSystem, std::string_view dataPath) const {
    Serialization::Serializer serializer;
    serializer.serializerFormat = Serialization::SerializerFormat::Json;

    Value root;
    try {
        const auto file = fileSystem.WithSalt(ToBytes(_readSalt))->File(dataPath);
        Storage::FileSystemExtensions::LoadObject(*file, Engine::TypeRegistry::Default().Get<Value>(), &root,
                                                  serializer);
    } catch (const Engine::EndOfStreamError&) {
        // Drops whatever was read before the data ended, so the dictionary test below judges an
        // empty value and not a partial one.
        root = Value();
    }
    if (!root.isDictionary()) throw Engine::InvalidDataError("Unsupported data");
    // A reference into root, so the edits below are part of what SaveObject writes.
    Serialization::ValueDictionary& data = root.asDictionary();

    if (const Value* stored = data.Find("dataVersion"); stored != nullptr && !stored->isNull()) {
        const auto version = Serialization::SerializerExtensions::ConvertValue<std::optional<int>>(serializer, *stored);
        // With _fromDataVersion 5, AtMostFrom accepts 3 and 5 but refuses 6, and the other mode
        // accepts only 5. A missing, null or empty version passes in both modes.
        const bool accepted =
            !version || (_accepts == Accepts::AtMostFrom ? *version <= _fromDataVersion : *version == _fromDataVersion);
        if (!accepted) throw Engine::InvalidDataError("Unsupported dataVersion=" + Display(*stored));
    }
    // Set before Rewrite, which therefore sees the new number and can no longer read the old one.
    data.Set("dataVersion", Value(static_cast<std::int64_t>(_dataVersion)));
    Rewrite(data, serializer);

    const auto target = fileSystem.WithSalt(ToBytes(_salt))->WithBackups(0)->File(dataPath);
    Storage::FileSystemExtensions::SaveObject(*target, Engine::TypeRegistry::Default().Get<Value>(), &root, serializer);
}

} // namespace Vellgate::Persistence::Save
