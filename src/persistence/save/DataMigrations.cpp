/*
 * Brings the file of a record type up to its current version by running registered steps on
 * temporary copies. Construction groups the steps by type in _migrations and checks that a chain
 * leads from each type's current version down to a step that reads version 0. Migrate starts at
 * the step that writes the current version, and DoMigration calls itself with the step found by
 * GetPriorMigration when the data is rejected as invalid. Migrating only reads _migrations;
 * AddMigration is what changes it.
 */
#include "persistence/save/DataMigrations.h"

#include "engine/base/Errors.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "persistence/save/DeviceDataMigration1.h"
#include "persistence/save/IDataMigration.h"
#include "persistence/save/UserDataMigration1.h"
#include "persistence/save/UserDataMigration2.h"
#include "persistence/save/UserDataMigration3.h"
#include "persistence/save/UserDataMigration4.h"
#include "persistence/save/UserDataMigration5.h"
#include "persistence/save/UserDataMigration6.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Vellgate::Persistence::Save {

namespace {

constexpr std::string_view CurrentVersionName = "currentDataVersion";

// The size test comes first because std::equal reads as many characters of b as a has. The casts
// matter because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Lets DoMigration clean up whether the copy was never created, is still there or was already
// renamed away.
void DeleteIfExists(const Storage::IFile& file) {
    if (file.exists()) file.Delete();
}

} // namespace

DataMigrations::DataMigrations(std::vector<std::shared_ptr<IDataMigration>> migrations) {
    try {
        for (auto& step : migrations)
            AddMigration(std::move(step));
        // Runs only after the last step is added, so the steps may arrive in any order.
        CheckMigrations();
    } catch (const Engine::ArgumentError& e) {
        throw Engine::ArgumentError(e.message(), "migrations");
    }
}

// Steps of different record types may be mixed in this list, since AddMigration groups them by
// dataType.
std::shared_ptr<DataMigrations> DataMigrations::CreateDefault() {
    return std::make_shared<DataMigrations>(std::vector<std::shared_ptr<IDataMigration>>{
        std::make_shared<UserDataMigration1>(), std::make_shared<DeviceDataMigration1>(),
        std::make_shared<UserDataMigration2>(), std::make_shared<UserDataMigration3>(),
        std::make_shared<UserDataMigration4>(), std::make_shared<UserDataMigration5>(),
        std::make_shared<UserDataMigration6>()});
}

int DataMigrations::GetCurrentDataVersion(const Engine::TypeInfo& type) {
    for (const Engine::FieldInfo& f : type.fields()) {
        // The kind is tested before the value is read as an int, and isStatic before Address gets
        // a null object. For DeviceData this finds currentDataVersion and returns 1.
        if (f.isStatic() && f.isPublic() && f.type().kind() == Engine::TypeKind::Int32 &&
            EqualsIgnoringCase(f.name(), CurrentVersionName))
            return *static_cast<const int*>(f.Address(static_cast<const void*>(nullptr)));
    }
    throw Engine::InvalidOperationError(type.fullName() + " has no public static property named " +
                                        std::string(CurrentVersionName));
}

// Types are matched by the address of their TypeInfo, not by name. The returned pointer goes stale
// once AddMigration appends another type.
const MigrationData* DataMigrations::Find(const Engine::TypeInfo& type) const {
    for (const auto& [t, data] : _migrations)
        if (t == &type) return &data;
    return nullptr;
}

void DataMigrations::AddMigration(std::shared_ptr<IDataMigration> step) {
    if (!step) throw Engine::ArgumentNullError("migration");
    const Engine::TypeInfo& type = step->dataType();
    MigrationData* entry = nullptr;
    for (auto& [t, data] : _migrations)
        if (t == &type) entry = &data;
    // The first step of a type creates its entry and fixes the current version read at that
    // moment. The pointer is taken after the append, because growing the vector can move the
    // elements.
    if (entry == nullptr) {
        _migrations.emplace_back(&type, MigrationData{GetCurrentDataVersion(type), {}});
        entry = &_migrations.back().second;
    }
    for (const auto& existing : entry->migrations)
        if (existing->dataVersion() == step->dataVersion())
            throw Engine::ArgumentError("Duplicate migration of " + type.fullName() + " to version " +
                                        std::to_string(step->dataVersion()));
    entry->migrations.push_back(std::move(step));
}

// Follows the same links DoMigration would take, so a gap shows at construction instead of during
// a load. The walk ends because each prior step has a strictly lower fromDataVersion; a type whose
// current step reads version 0, as with DeviceData, never enters the loop.
void DataMigrations::CheckMigrations() const {
    for (const auto& [type, data] : _migrations) {
        const IDataMigration* step = &GetCurrentVersionMigration(*type);
        while (step->fromDataVersion() >= 1) {
            step = GetPriorMigration(*step);
            if (step == nullptr)
                throw Engine::ArgumentError("Migrations for " + type->fullName() + " does not have all migrations");
        }
    }
}

const IDataMigration& DataMigrations::GetCurrentVersionMigration(const Engine::TypeInfo& type) const {
    const MigrationData* data = Find(type);
    if (data == nullptr) throw Engine::ArgumentError("No migration available for " + type.fullName());
    for (const auto& step : data->migrations)
        if (step->dataVersion() == data->currentDataVersion) return *step;
    throw Engine::ArgumentError("No migration to current version (" + std::to_string(data->currentDataVersion) +
                                ") for " + type.fullName());
}

// A prior step must start lower than this one, and its output must lie from this step's input up
// to just below this step's output. For a step from 5 to 6 only output 5 fits; for one from 3 to
// 6, outputs 3, 4 and 5 fit and the candidate with the lowest input wins.
const IDataMigration* DataMigrations::GetPriorMigration(const IDataMigration& step) const {
    const MigrationData* data = Find(step.dataType());
    if (data == nullptr) return nullptr;
    const IDataMigration* best = nullptr;
    for (const auto& candidate : data->migrations) {
        if (candidate->fromDataVersion() < step.fromDataVersion() &&
            candidate->dataVersion() >= step.fromDataVersion() && candidate->dataVersion() < step.dataVersion() &&
            (best == nullptr || candidate->fromDataVersion() < best->fromDataVersion()))
            best = candidate.get();
    }
    return best;
}

// The stored version is not looked up here: the newest step is simply tried, and its rejection
// leads to the older ones.
void DataMigrations::Migrate(const Engine::TypeInfo& type, const Storage::SafeFileSystem& fileSystem,
                             std::string_view dataPath) {
    DoMigration(GetCurrentVersionMigration(type), fileSystem, dataPath);
}

void DataMigrations::DoMigration(const IDataMigration& step, const Storage::SafeFileSystem& fileSystem,
                                 std::string_view sourcePath) const {
    const auto source = fileSystem.File(sourcePath);
    // Checked before the temporary copy is made, so a missing source leaves nothing to clean up.
    if (!source->exists())
        throw Engine::IOError("Could not find file '" + Storage::SafeFileSystem::GetAbsolutePath(*source) + "'.");
    const std::string tempPath = std::string(sourcePath) + "." + std::to_string(step.dataVersion());
    const auto temp = fileSystem.File(tempPath);

    // The migrated copy replaces the source by one rename, never by a delete
    // followed by a move: a crash in between would lose the player's file.
    auto migrateCopy = [&] {
        step.Migrate(fileSystem, tempPath);
        temp->MoveTo(*source);
        // The rename is an entry in the parent folder, so the folder is synced after it to make
        // the new entry last through a power loss.
        if (const auto parent = source->GetParent())
            fileSystem.operations().SyncFolder(Storage::SafeFileSystem::GetAbsolutePath(*parent));
    };
    try {
        try {
            source->CopyTo(*temp, true);
            migrateCopy();
        } catch (const Engine::InvalidDataError&) {
            // A step from version 0 ends the chain, and its own error is rethrown unchanged.
            const IDataMigration* prior = step.fromDataVersion() == 0 ? nullptr : GetPriorMigration(step);
            if (prior == nullptr) throw;
            // The copy is made afresh because the failed attempt may have altered it. With one
            // step per version, a version 4 file is refused by the step from 5 to 6; the step from
            // 4 to 5 then upgrades this copy in place, and the step to 6 runs on it again.
            source->CopyTo(*temp, true);
            DoMigration(*prior, fileSystem, tempPath);
            migrateCopy();
        }
    } catch (...) {
        // Also reached by errors thrown inside the handler above, so each level of the recursion
        // removes its own copy.
        DeleteIfExists(*temp);
        throw;
    }
    DeleteIfExists(*temp);
}

} // namespace Vellgate::Persistence::Save
