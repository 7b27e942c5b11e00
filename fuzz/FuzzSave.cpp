// The typed save load over arbitrary payloads: the input is sealed in a
// valid envelope as the user-data file, beside a good backup, and the save
// game loads the folder. Whatever the payload, the load must neither crash
// nor fail (a good backup exists), and must never hand out fresh records
// in place of the backup's progress.
#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/JsonParser.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace Save = Vellgate::Persistence::Save;
namespace Ser = Vellgate::Persistence::Serialization;
namespace Sto = Vellgate::Persistence::Storage;

constexpr int BackupCoins = 5;

class OfflineAuth final : public Vellgate::Online::IHalvexAuth {
public:
    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    Vellgate::Online::HalvexAuthState state() override { return Vellgate::Online::HalvexAuthState::None; }
    Engine::RoutineHandle Authenticate(Vellgate::Online::AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}
};

// Durability is not what is fuzzed: without the syncs a run does hundreds
// of loads a second instead of a few dozen.
class UnsyncedOperations final : public Sto::FileOperations {
public:
    void SyncFile(Engine::FileStream&) override {}
    void SyncFolder(const std::string&) override {}
};

std::shared_ptr<Ser::Serializer> JsonSerializer() {
    auto s = std::make_shared<Ser::Serializer>();
    s->serializerFormat = Ser::SerializerFormat::Json;
    return s;
}

std::optional<std::vector<std::uint8_t>> UserSalt() {
    const auto& salt = Save::SaveSalts::UserData(6);
    return std::vector<std::uint8_t>(salt.begin(), salt.end());
}

struct Setup {
    Setup() {
        Engine::Console::setEcho(false);
        Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        Engine::PlayerPrefs::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        char pattern[] = "/tmp/vg-fuzz-save-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        root = pattern;
    }
    std::unique_ptr<Engine::Runtime> runtime;
    std::filesystem::path root;
};

// Made once and never destroyed: the engine's own statics may be gone by
// the time a static of this file would be, so only the folder is removed.
Setup& Once() {
    static Setup* setup = [] {
        auto* made = new Setup();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Once().root, ignored);
        });
        return made;
    }();
    return *setup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& setup = Once();
    std::error_code ignored;
    std::filesystem::remove_all(setup.root, ignored);
    std::filesystem::create_directories(setup.root);

    const auto fs = std::make_shared<Sto::SafeFileSystem>(setup.root.string(), std::nullopt, 2)
                        ->WithFileOperations(std::make_shared<UnsyncedOperations>());
    const auto user = fs->WithSalt(UserSalt());
    Save::CloudSaveData good;
    good.inventoryData.currencies["coins"] = BackupCoins;
    auto serializer = JsonSerializer();
    Sto::FileSystemExtensions::SaveObject(*user->WithBackups(0)->File("offlineUser/userData.bak"),
                                          Engine::TypeRegistry::Default().Get<Save::CloudSaveData>(), &good,
                                          *serializer);
    Sto::FileSystemExtensions::SaveRawData(*user->WithBackups(0)->File("offlineUser/userData"),
                                           std::span<const std::uint8_t>(data, size));

    {
        Save::SaveGame game(std::make_shared<OfflineAuth>(), fs, serializer,
                            [] { return Save::DataMigrations::CreateDefault(); });
        if (game.loadError()) std::abort(); // a good backup was there
        // A restore parks the damaged file aside first.
        if (std::filesystem::exists(setup.root / "offlineUser" / "userData.corrupt-1")) {
            if (game.inventory().GetCurrencyCount("coins") != BackupCoins) std::abort();
        } else {
            // Taken as the current file: then it was a whole record with its
            // version, never something that reads as a new player by accident.
            Ser::JsonParseOptions options;
            options.complete = true;
            Ser::Value tree;
            try {
                tree = Ser::JsonParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), options);
            } catch (const Engine::Exception&) {
                std::abort();
            }
            if (!tree.isDictionary() || tree.asDictionary().Find("dataVersion") == nullptr) std::abort();
        }
    }
    Vellgate::Core::App::ApplicationState::ResetForTests();
    return 0;
}
