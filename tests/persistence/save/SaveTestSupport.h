/*
 * Gives a test case a private folder and freshly reset global state, then lets it plant and
 * inspect files there. WriteJson parses its text into an untyped tree and saves that through a
 * file opened with the given salt; ReadJson opens the file the same way and loads it back into a
 * tree. WriteRaw and ReadRaw go straight to the disk, so a test can compare or replace the stored
 * bytes themselves. Relative paths are resolved against the root set in SetUp, so the helpers work
 * only after it has run.
 */
#pragma once
// Shared set-up of the save tests: a registry holding the save types, a
// fresh folder per test, an engine runtime (the save game listens to the
// application's pause and quit), an empty preference store, and helpers to
// write and read files under a given salt.

#include "TestTempFolder.h"
#include "core/app/ApplicationState.h"
#include "core/logging/HandledExceptionLog.h"
#include "core/logging/Log.h"
#include "engine/loop/Console.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SaveTestSupport {

namespace Ser = Vellgate::Persistence::Serialization;
namespace Sto = Vellgate::Persistence::Storage;
using Vellgate::Persistence::Save::SaveSalts;

inline std::shared_ptr<Ser::Serializer> JsonSerializer() {
    auto s = std::make_shared<Ser::Serializer>();
    s->serializerFormat = Ser::SerializerFormat::Json;
    s->indent = true;
    return s;
}

// WithSalt takes a byte vector, so the salt is copied into one. No salt stays nullopt and does not
// become an empty vector, which keeps the two cases apart.
inline std::optional<std::vector<std::uint8_t>> Bytes(const std::optional<SaveSalts::Salt>& salt) {
    if (!salt) return std::nullopt;
    return std::vector<std::uint8_t>(salt->begin(), salt->end());
}

// The salt a file of that user-data version was written under; none for 0.
inline std::optional<SaveSalts::Salt> UserSalt(int version) {
    if (version == 0) return std::nullopt;
    return SaveSalts::UserData(version);
}

class FixedAuth final : public Vellgate::Online::IHalvexAuth {
public:
    explicit FixedAuth(std::optional<std::string> tag = std::nullopt) : _tag(std::move(tag)) {}
    std::optional<std::string> halvexTag() const override { return _tag; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    Vellgate::Online::HalvexAuthState state() override { return Vellgate::Online::HalvexAuthState::None; }
    Engine::RoutineHandle Authenticate(Vellgate::Online::AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}

private:
    std::optional<std::string> _tag;
};

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before Register, since both act on the default registry and the
        // reverse order would lose the save types.
        Engine::TypeRegistry::ResetDefaultForTests();
        Vellgate::Persistence::Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::PlayerPrefs::ResetForTests();
        Vellgate::Core::Logging::HandledExceptionLog::ResetForTests();
        _folder = std::make_unique<TestSupport::TestTempFolder>("vg-save");
        _root = _folder->path();
        // Created last, so the runtime starts after the static state has been reset and the folder
        // exists.
        _runtime = std::make_unique<Engine::Runtime>();
    }
    void TearDown() override {
        // The runtime goes first, while the application state and the folder are still there for
        // it; the folder is let go last.
        _runtime.reset();
        Vellgate::Core::App::ApplicationState::ResetForTests();
        Vellgate::Core::Logging::HandledExceptionLog::ResetForTests();
        _folder.reset();
    }

public:
    std::string root() const { return _root.string(); }
    std::string At(const std::string& relative) const { return (_root / relative).string(); }
    // Each call builds a new file system over the same root, so what two calls share is what lies
    // on the disk.
    std::shared_ptr<Sto::SafeFileSystem> FileSystem(int backups = 2) const {
        return std::make_shared<Sto::SafeFileSystem>(root(), std::nullopt, backups);
    }

    // Writes a JSON object as the enveloped file at the path under the salt.
    void WriteJson(const std::string& relative, const std::string& json, const std::optional<SaveSalts::Salt>& salt) {
        auto serializer = JsonSerializer();
        Ser::Value tree = serializer->ParseJson(json);
        // Asks for 0 backups where FileSystem defaults to 2. ReadJson does the same, so both look
        // at the file through the same settings.
        auto file = FileSystem(0)->WithSalt(Bytes(salt))->File(relative);
        // The tree is handed over as an untyped pointer, so the type descriptor beside it must be
        // the one for Value.
        Sto::FileSystemExtensions::SaveObject(*file, Engine::TypeRegistry::Default().Get<Ser::Value>(), &tree,
                                              *serializer);
    }
    // Reads the enveloped file as an untyped tree; throws when the salt is wrong.
    Ser::Value ReadJson(const std::string& relative, const std::optional<SaveSalts::Salt>& salt) {
        auto serializer = JsonSerializer();
        Ser::Value tree;
        auto file = FileSystem(0)->WithSalt(Bytes(salt))->File(relative);
        Sto::FileSystemExtensions::LoadObject(*file, Engine::TypeRegistry::Default().Get<Ser::Value>(), &tree,
                                              *serializer);
        return tree;
    }
    std::string ReadRaw(const std::string& relative) const {
        // A missing file is not reported: the stream fails to open, its iterator is at the end at
        // once, and the result is an empty string. Use Exists to tell that from an empty file.
        std::ifstream in(At(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteRaw(const std::string& relative, const std::string& bytes) const {
        // An output stream does not create folders, so the parents are made first. With trunc an
        // existing file is replaced and not overwritten in part.
        std::filesystem::create_directories(std::filesystem::path(At(relative)).parent_path());
        std::ofstream out(At(relative), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(At(relative)); }
    // Every file name below the root, sorted, relative.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(_root))
            if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), _root).string());
        // Directory iteration has no defined order; sorting lets a test compare the whole list
        // with a literal.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<TestSupport::TestTempFolder> _folder;
    std::filesystem::path _root;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// Follows the keys down from v, one dictionary per key. The result points into v, so it is valid
// only while v lives unchanged; an empty key list gives v itself.
inline const Ser::Value* Path(const Ser::Value& v, std::initializer_list<const char*> keys) {
    const Ser::Value* at = &v;
    for (const char* k : keys) {
        // A list, a number or a null on the way ends the walk with nullptr, because asDictionary
        // may be asked only of a dictionary.
        if (!at->isDictionary()) return nullptr;
        at = at->asDictionary().Find(k);
        if (at == nullptr) return nullptr;
    }
    return at;
}

} // namespace SaveTestSupport
