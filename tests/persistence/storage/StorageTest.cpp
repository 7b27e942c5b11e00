/*
 * Checks that a reflected value survives a trip through the file storages and that broken, missing
 * and badly named entries are refused. Each test builds one or more storages over the fixture's
 * temporary folder and serializer, saves and loads through StorageExtensions, and sometimes reads
 * or alters the bytes on disk directly. The type must be registered with the type registry before
 * the first save, which the fixture does in SetUp.
 */
#include "StorageTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/BsonFileStorage.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/JsonFileStorage.h"
#include "persistence/storage/SafeFileSystem.h"
#include "persistence/storage/StorageExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vellgate::Persistence::Storage;
using Vellgate::Persistence::Serialization::Serializer;
using Vellgate::Persistence::Serialization::SerializerFormat;
using namespace StorageTestSupport;

namespace StorageTestTypes {
// The defaulted equality compares both fields, so one EXPECT_EQ covers a whole round trip. Reflect
// lists uptime before session, and the saved text asserted below has them in that order.
struct UptimeState {
    long long uptime = 0;
    std::string session;
    bool operator==(const UptimeState&) const = default;
    static void Reflect(Engine::TypeBuilder<UptimeState>& t) {
        t.Name("UptimeState").Field("uptime", &UptimeState::uptime).Field("session", &UptimeState::session);
    }
};
} // namespace StorageTestTypes
using StorageTestTypes::UptimeState;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry::Default().Register<UptimeState>();
        serializer->serializerFormat = SerializerFormat::Json;
    }
    // Declared before root because members initialise in declaration order and root is built from
    // dir.path(). Destruction runs in reverse, so the fixture lets go of root before the folder is
    // removed.
    TempFolder dir;
    std::shared_ptr<SafeFileSystem> root = std::make_shared<SafeFileSystem>(dir.path(), std::nullopt, 2);
    std::shared_ptr<Serializer> serializer = std::make_shared<Serializer>();
};

TEST_F(StorageTest, SavedStateLoadsBackFromAnEnvelopedJsonFile) {
    FileStorage storage(root, serializer);
    // 123456789012 does not fit in 32 bits, so a narrowing anywhere on the way would show.
    const UptimeState state{123456789012LL, "s-1"};
    StorageExtensions::Save(storage, "uptimeData", state);
    EXPECT_EQ(StorageExtensions::Load<UptimeState>(storage, "uptimeData"), state);
    const std::string raw = ReadRaw(dir / "uptimeData");
    // Stops the test before substr, which throws when the offset is beyond the end. The JSON text
    // starts at byte 28 and runs to the end of the file.
    ASSERT_GT(raw.size(), 28u);
    EXPECT_EQ(raw.substr(28), "{\n  \"uptime\": 123456789012,\n  \"session\": \"s-1\"\n}");
}

TEST_F(StorageTest, TryLoadReportsEveryFailureAsFalse) {
    FileStorage storage(root, serializer);
    // Starts with non-default values, so the check below proves that a failed load resets the
    // output instead of leaving it alone.
    UptimeState out{1, "x"};
    EXPECT_FALSE(StorageExtensions::TryLoad(storage, "never", out));
    EXPECT_EQ(out, UptimeState{});
    StorageExtensions::Save(storage, "k", UptimeState{5, "y"});
    std::string raw = ReadRaw(dir / "k");
    // The text ends with a quote, a newline and a brace, so the third byte from the end is the
    // closing quote of the session. Flipping its lowest bit turns it into '#', and the file keeps
    // its length.
    raw[raw.size() - 3] ^= 1;
    WriteRaw(dir / "k", raw);
    EXPECT_FALSE(StorageExtensions::TryLoad(storage, "k", out));
    // A new save over the damaged entry makes the key loadable again.
    StorageExtensions::Save(storage, "k", UptimeState{6, "z"});
    EXPECT_TRUE(StorageExtensions::TryLoad(storage, "k", out));
    EXPECT_EQ(out.uptime, 6);
}

TEST_F(StorageTest, JsonStorageReadsBsonEntries) {
    BsonFileStorage bson(root, serializer);
    StorageExtensions::Save(bson, "b", UptimeState{7, "bson"});
    FileStorage json(root, serializer);
    EXPECT_EQ(StorageExtensions::Load<UptimeState>(json, "b"), (UptimeState{7, "bson"}));
    JsonFileStorage plain(root, serializer);
    StorageExtensions::Save(plain, "j", UptimeState{8, "json"});
    EXPECT_EQ(StorageExtensions::Load<UptimeState>(json, "j"), (UptimeState{8, "json"}));
}

TEST_F(StorageTest, DeleteRevertAndKeys) {
    FileStorage storage(root, serializer);
    StorageExtensions::Save(storage, "k", UptimeState{1, "a"});
    StorageExtensions::Save(storage, "k", UptimeState{2, "b"});
    storage.Delete("k");
    EXPECT_FALSE(storage.ItemExists("k"));
    // Revert brings back 1, the value that the second save replaced, and not the 2 that was
    // deleted.
    EXPECT_TRUE(storage.Revert("k"));
    EXPECT_EQ(StorageExtensions::Load<UptimeState>(storage, "k").uptime, 1);

    FileStorage noBackups(root->WithBackups(0), serializer);
    StorageExtensions::Save(noBackups, "n", UptimeState{1, "a"});
    noBackups.Delete("n");
    EXPECT_FALSE(noBackups.Revert("n"));

    EXPECT_THROW(storage.ItemExists("../x"), Engine::ArgumentError);
    // A slash inside a key becomes a subfolder, which the save creates, while the key with a
    // parent step above is rejected.
    StorageExtensions::Save(storage, "sub/entry", UptimeState{3, "c"});
    EXPECT_TRUE(Exists(dir / "sub/entry"));
    EXPECT_THROW(FileStorage(nullptr, serializer), Engine::ArgumentNullError);
    EXPECT_THROW(FileStorage(root, nullptr), Engine::ArgumentNullError);
}

} // namespace
