/*
 * Builds on the backend test base and adds the process-wide pieces the app services lean on:
 * preferences kept in memory, registered types and transport settings that accept the local
 * backend's certificate. SetUp has to finish these before it creates the save game, which comes
 * last. The web client gets its own strict JSON formatter, while the save game uses the serializer
 * that tests can reach. TearDown lets the save game go first and then clears the shared state, so
 * the next test starts from its own.
 */
#pragma once
#include "TestStrings.h"
// The app services over a real save game in a temporary folder, the local
// backend's https listener and the game's web client, with texts that read
// as their keys and analytics that remember what they were told.

#include "../../support/FixedOnlineSettings.h"
#include "../../support/TestTempFolder.h"
#include "../http/BackendFixture.h"
#include "analytics/IPromoCodeAnalytics.h"
#include "core/timing/StaticUpdater.h"
#include "engine/base/Event.h"
#include "engine/platform/CultureInfo.h"
#include "engine/prefs/MemoryPrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "online/IHalvexAuth.h"
#include "online/IOnlineSettings.h"
#include "online/OnlineTypes.h"
#include "online/SettingsData.h"
#include "online/http/ContentFormatters.h"
#include "online/http/JsonContentFormatter.h"
#include "online/services/OnlineServicesTypes.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"

#include <string>
#include <vector>

namespace Vellgate::Online::Testing {

// Stands for a player with no account: no tag, no token and the state None, whatever has been
// called before.
class NoAccount final : public IHalvexAuth {
public:
    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    HalvexAuthState state() override { return HalvexAuthState::None; }
    // The handler is dropped without being called and the returned handle is empty, so code under
    // test must not wait for a completion here.
    Engine::RoutineHandle Authenticate(AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}
};

using KeyStrings = Tests::TestStrings;

using FixedSettings = ::TestSupport::FixedOnlineSettings;

// Each call appends to its own list, so a test can check both how often something was logged and
// in which order.
struct RecordingPromoAnalytics final : Analytics::IPromoCodeAnalytics {
    std::vector<std::string> clientErrors, serverErrors;
    std::vector<Engine::OrderedMap<std::string, int>> claimed;
    std::vector<bool> confirmations;
    // The view is turned into an owned string, so the record stays valid after the caller's buffer
    // is gone.
    void LogClientError(std::string_view error) override { clientErrors.emplace_back(error); }
    void LogServerError(std::string_view error) override { serverErrors.emplace_back(error); }
    void LogPromoCodeClaimed(const Engine::OrderedMap<std::string, int>& payload) override {
        claimed.push_back(payload);
    }
    void LogPromoCodeConfirmation(bool success) override { confirmations.push_back(success); }
};

class ServicesTest : public Http::Testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Reset here as well as in TearDown, so updaters left by a test outside this fixture
        // cannot run in this one.
        Core::Timing::StaticUpdater::ResetForTests();
        // The save game reads its install markers from the preferences.
        Engine::PlayerPrefs::Install(
            std::make_shared<Engine::PlayerPrefs>(std::make_shared<Engine::MemoryPrefsStorage>()));
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
        Persistence::Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        RegisterOnlineServicesTypes(Engine::TypeRegistry::Default());
        // Read, change one field and set again, so that the other transport settings keep their
        // current values.
        Engine::WebTransportSettings transport = Engine::WebTransportSettings::Current();
        transport.extraCaFile = backend->caFile().string();
        Engine::WebTransportSettings::Set(transport);
        serializer = std::make_shared<Persistence::Serialization::Serializer>();
        // Strictness is set on a second serializer that only the client's formatter holds; setting
        // it on the shared one would change how the save game reads its files too.
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        strict->strict = true;
        auto formatters = std::make_shared<Http::ContentFormatters>();
        formatters->Add(std::make_shared<Http::JsonContentFormatter>(strict));
        client->setContentFormatters(formatters);
        save = std::make_shared<Persistence::Save::SaveGame>(
            std::make_shared<NoAccount>(),
            std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string()), serializer, nullptr);
    }
    void TearDown() override {
        // Released while the preferences and the base fixture's objects are still in place.
        save.reset();
        BackendTest::TearDown();
        Core::Timing::StaticUpdater::ResetForTests();
        Engine::PlayerPrefs::ResetForTests();
    }

    ::TestSupport::TestTempFolder folder{"vg-appservices"};
    std::shared_ptr<Persistence::Serialization::Serializer> serializer;
    // Declared after folder, so it is also destroyed before the folder it was given.
    std::shared_ptr<Persistence::Save::SaveGame> save;
};

} // namespace Vellgate::Online::Testing
