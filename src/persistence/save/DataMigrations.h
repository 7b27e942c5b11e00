#pragma once
// The migration registry: the steps of every versioned record type, chained
// backwards from the step that writes the current version. Migrate tries
// the newest step first; when the file is not at that step's input version
// (the step reports invalid data, as a wrong salt does), the step below runs
// first on a temporary copy, and so on down to version 0.
//
// Temporary files are named after the target versions ("userData.6",
// "userData.6.5", ...) beside the source and are gone afterwards. The
// source is replaced only by an atomic rename of the fully migrated file,
// so a failure at any point leaves it as it was.
//
// Fails: construction with a duplicate step or an incomplete chain raises
// ArgumentError ("migrations") with the messages "Duplicate migration of {0}
// to version {1}" / "Migrations for {0} does not have all migrations"; a
// type without steps "No migration available for {0}"; no step to the
// current version "No migration to current version ({0}) for {1}"; a type
// without currentDataVersion InvalidOperationError "{0} has no public static
// property named currentDataVersion"; a missing source IOError "Could not
// find file '<path>'."; a file no step can read the invalid-data error of
// the version-0 step. Only invalid-data errors drive the chain.

#include "persistence/save/IDataMigrations.h"
#include "persistence/save/MigrationData.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::Persistence::Save {

class IDataMigration;

class DataMigrations final : public IDataMigrations {
public:
    explicit DataMigrations(std::vector<std::shared_ptr<IDataMigration>> migrations);

    // The registry over the game's steps, in the order the game registers
    // them.
    static std::shared_ptr<DataMigrations> CreateDefault();

    using IDataMigrations::Migrate;
    void Migrate(const Engine::TypeInfo& type, const Storage::SafeFileSystem& fileSystem,
                 std::string_view dataPath) override;

    void AddMigration(std::shared_ptr<IDataMigration> step);
    void CheckMigrations() const;
    const IDataMigration& GetCurrentVersionMigration(const Engine::TypeInfo& type) const;
    // Null when there is none.
    const IDataMigration* GetPriorMigration(const IDataMigration& step) const;
    void DoMigration(const IDataMigration& step, const Storage::SafeFileSystem& fileSystem,
                     std::string_view sourcePath) const;

    static int GetCurrentDataVersion(const Engine::TypeInfo& type);

private:
    const MigrationData* Find(const Engine::TypeInfo& type) const;

    // In registration order of the types; never iterated unordered.
    std::vector<std::pair<const Engine::TypeInfo*, MigrationData>> _migrations;
};

} // namespace Vellgate::Persistence::Save
