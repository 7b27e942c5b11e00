/*
 * Puts every test on freshly reset global state and turns what happens into plain strings that can
 * be compared. SetUp resets and fills the type registry, empties a folder of its own, starts a
 * runtime, hooks the log, and only then registers currencies and opens the save. Derived fixtures
 * call it first and build their wallets and services over save. The recorders and the log hook
 * append to one journal, so comparing the whole vector checks content, order and the absence of
 * anything extra. Balances are read from the save's inventory by stored id, not from the wallet.
 */
#pragma once
#include "TestStrings.h"
// Shared set-up of the economy tests: a registry with the save and economy
// types, a real save game over a fresh folder (so balances and ownership
// live where the game keeps them), a few currency kinds registered under
// fixed stored ids, a journal that records analytics reports, events and
// error logs in the one order they happened, and the recorders feeding it.

#include "FailingFileOperations.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "core/app/ApplicationState.h"
#include "core/logging/Log.h"
#include "crew/CrewTypes.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/EconomyTypes.h"
#include "economy/KeyParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetNewState.h"
#include "economy/records/CurrencyItem.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/platform/CultureInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "level/LevelTypes.h"
#include "localization/IStrings.h"
#include "localization/LocalizationTypes.h"
#include "localization/StringIDKey.h"
#include "onboarding/OnboardingTypes.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/SafeFileSystem.h"
#include "ui/UITypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace EconomyTest {

namespace Eco = Vellgate::Economy;
namespace Save = Vellgate::Persistence::Save;
namespace Sto = Vellgate::Persistence::Storage;
using Journal = std::vector<std::string>;

// Gives "[]" for no items and, for two, a form like "[(10xCoins),(2xKeys)]". The text starts as
// "[", so a length above 1 means an item is already written and a comma is due.
inline std::string Text(std::span<const Eco::CurrencyItem> items) {
    std::string text = "[";
    for (const auto& item : items)
        text += (text.size() > 1 ? "," : "") + item.ToString();
    return text + "]";
}

// Writes one line per call, not per item, so a test can tell one wallet call with three currencies
// from three calls. It keeps a bare pointer, so the journal must outlive it.
class RecordingSoftCurrencyAnalytics final : public Vellgate::Analytics::ISoftCurrencyAnalytics {
public:
    explicit RecordingSoftCurrencyAnalytics(Journal& journal) : _journal(&journal) {}
    void SoftCurrencyEarned(std::string_view source, std::span<const Eco::CurrencyItem> currency) override {
        ++calls;
        _journal->push_back("analytics earned " + std::string(source) + " " + Text(currency));
    }
    void SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                           std::span<const Eco::CurrencyItem> currency) override {
        ++calls;
        _journal->push_back("analytics spent " + std::string(source) + " " + std::string(purchaseName) + " " +
                            Text(currency));
    }
    // Counts earned and spent reports together and is not reset when a test clears the journal.
    int calls = 0;

private:
    Journal* _journal;
};

class RecordingFeatureUnlockAnalytics final : public Vellgate::Analytics::IFeatureUnlockAnalytics {
public:
    explicit RecordingFeatureUnlockAnalytics(Journal& journal) : _journal(&journal) {}
    void LogFeatureUnlock(std::string_view featureID) override {
        _journal->push_back("feature " + std::string(featureID));
    }

private:
    Journal* _journal;
};

// Every key reads as itself, unless texts gives it one.
using KeyStrings = Vellgate::Tests::TestStrings;

// A player who is not signed in and never will be: Authenticate drops its handler without calling
// it, so code that waits for the answer would wait for ever.
class FixedAuth final : public Vellgate::Online::IHalvexAuth {
public:
    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    Vellgate::Online::HalvexAuthState state() override { return Vellgate::Online::HalvexAuthState::None; }
    Engine::RoutineHandle Authenticate(Vellgate::Online::AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}
};

using FailingOperations = TestSupport::FailingFileOperations;

// A derived SetUp must call this one before using Kind, save or the runtime, and a derived
// TearDown should let go of its services before calling this one.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so it is emptied before the Register calls;
        // each test then starts with the same types whatever ran before it.
        Engine::TypeRegistry::ResetDefaultForTests();
        Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        Vellgate::Level::RegisterLevelTypes(Engine::TypeRegistry::Default());
        Vellgate::Crew::RegisterCrewTypes(Engine::TypeRegistry::Default());
        Vellgate::UI::RegisterUITypes(Engine::TypeRegistry::Default());
        Vellgate::Localization::RegisterLocalizationTypes(Engine::TypeRegistry::Default());
        Vellgate::Onboarding::RegisterOnboardingTypes(Engine::TypeRegistry::Default());
        Eco::RegisterEconomyTypes(Engine::TypeRegistry::Default());
        // Must come before the Kind calls below, which would otherwise be wiped out again.
        Eco::CurrencyParameters::ResetTypeForTests();
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::PlayerPrefs::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test processes running side by side out of
        // each other's saves.
        _root = std::filesystem::temp_directory_path() /
                ("vg-economy-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Process ids are reused, so a folder left by an interrupted run could otherwise supply an
        // old save.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        _runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
        // Only errors and warnings reach the journal; other levels are dropped. The hook is set
        // before the currencies and the save are made, so a complaint during their set-up also
        // shows up. The handler captures this and must not outlive the fixture.
        _logSubscription = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level == Vellgate::Core::Logging::LogLevel::Error)
                    journal.push_back("error [" + tag + "] " + std::string(message));
                else if (level == Vellgate::Core::Logging::LogLevel::Warning)
                    journal.push_back("warning [" + tag + "] " + std::string(message));
            });
        // The asset name appears in journal lines, as in "(2xKeys)", while the stored id is the
        // key under which the save holds the balance.
        coins = Kind<Eco::CoinParameters>("Coins", "coins");
        keys = Kind<Eco::KeyParameters>("Keys", "keys");
        save = StartSave();
    }
    // The save is let go while the log is still hooked and the runtime still exists; the static
    // registries are reset after that.
    void TearDown() override {
        save.reset();
        _logSubscription = Engine::Subscription();
        _runtime.reset();
        Eco::CurrencyParameters::ResetTypeForTests();
        Eco::UnlockAsset::ResetTypeForTests();
        Eco::UnlockAssetNewState::ResetTypeForTests();
        Vellgate::Core::App::ApplicationState::ResetForTests();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be deleted does not fail
        // the test.
        std::filesystem::remove_all(_root, ec);
    }

    // Name and stored id are set before Register, so the registry receives a finished kind. Items
    // and rewards are given the raw pointer, so the caller should keep the returned one.
    template <class T>
    std::shared_ptr<T> Kind(const std::string& assetName, const std::string& storedId) {
        auto kind = std::make_shared<T>();
        kind->setName(assetName);
        kind->_serializableId = storedId;
        Eco::CurrencyParameters::Register(kind);
        return kind;
    }

    // Opens the same folder each time, so a call after a successful Save acts as a restart. The
    // caller assigns the result to save. Passing operations replaces the file access, for example
    // to make writes fail.
    std::shared_ptr<Save::SaveGame> StartSave(std::shared_ptr<Sto::FileOperations> operations = nullptr) {
        auto fs = std::make_shared<Sto::SafeFileSystem>(_root.string(), std::nullopt, 2);
        if (operations) fs = fs->WithFileOperations(std::move(operations));
        auto serializer = std::make_shared<Vellgate::Persistence::Serialization::Serializer>();
        return std::make_shared<Save::SaveGame>(std::make_shared<FixedAuth>(), fs, serializer,
                                                [] { return Save::DataMigrations::CreateDefault(); });
    }

    // Uses whichever save is current, so after a restart it reads the reopened one.
    int Balance(const std::shared_ptr<Eco::CurrencyParameters>& kind) const {
        return save->inventory().GetCurrencyCount(kind->serializableId());
    }

    // One frame of the engine: routines on the global runner step here.
    void Step(int frames = 1) { _runtime->RunFrames(frames); }

    // A base member, so it exists before the recorders of a derived fixture and is destroyed after
    // them; they can take its address in their initialisers.
    Journal journal;
    std::shared_ptr<Eco::CoinParameters> coins;
    std::shared_ptr<Eco::KeyParameters> keys;
    std::shared_ptr<Save::SaveGame> save;
    std::filesystem::path _root;

private:
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Subscription _logSubscription;
};

} // namespace EconomyTest
