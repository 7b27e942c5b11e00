/*
 * Builds a Strings service from entries and texts held in memory. A test fills texts or files,
 * calls Data for the language list and Make for the service; the resolver that Data installs looks
 * into the fixture's maps at the moment a table is asked for. It captures the fixture itself, so
 * the data must not be used after the fixture is gone. Save game, device locale and serializer are
 * shared by every service a test makes, so a saved language or device locale must be set before
 * Make to affect the start language.
 */
#pragma once
// The text service over languages made in the test: texts by path, a
// device locale, a save game whose preferences start empty, the game's
// JSON serializer, and the error lines logged meanwhile.

#include "../app/states/LogCapture.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/logging/Log.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"
#include "localization/Language.h"
#include "localization/LegalLanguage.h"
#include "localization/LegalTextData.h"
#include "localization/Locale.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationTypes.h"
#include "localization/Strings.h"
#include "localization/TermKeys.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

// Both locales can be changed between services. Only requests for the unfiltered one are counted,
// which lets a test tell whether the device was consulted at all.
class FixedDeviceLocale final : public Core::App::IDeviceLocaleProvider {
public:
    std::string GetLocale() override { return filtered; }
    std::string GetUnfilteredLocale() override {
        ++unfilteredAsked;
        return unfiltered;
    }
    std::string filtered = "en-US";
    std::string unfiltered = "en-US";
    int unfilteredAsked = 0;
};

// An account that is never signed in. Authenticate drops its handler without calling it, so
// nothing that waits for that completion would hear back.
class NoAccount final : public Online::IHalvexAuth {
public:
    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    Vellgate::Online::HalvexAuthState state() override { return Vellgate::Online::HalvexAuthState::None; }
    Engine::RoutineHandle Authenticate(Vellgate::Online::AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}
};

// One language entry: "pt-BR" or "pt", optional extra regions.
struct Entry {
    // Split at the first dash by Data, and used whole as the key into texts.
    std::string code;
    std::vector<std::string> extraRegions = {};
    std::string nativeName = "";
    bool isEnabled = true;
};

class LocalizationFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first: save is null until then, and both
    // Make and SetSavedLanguage need it. Locale is reset here and again in TearDown, so that what
    // one test leaves there does not reach the next.
    void SetUp() override {
        Core::Logging::Log::ResetForTests();
        Localization::Locale::ResetForTests();
        Localization::RegisterLocalizationTypes(Engine::TypeRegistry::Default());
        Persistence::Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        save = std::make_shared<Persistence::Save::SaveGame>(
            std::make_shared<NoAccount>(),
            std::make_shared<Persistence::Storage::SafeFileSystem>(
                (std::filesystem::temp_directory_path() / "vellgate-localization-unused").string()),
            std::make_shared<Persistence::Serialization::Serializer>(), nullptr);
    }
    void TearDown() override { Localization::Locale::ResetForTests(); }

    // A data asset listing the entries, each with the text texts[code] (an
    // empty table when not given), without legal texts unless set.
    std::shared_ptr<Localization::LocalizationData> Data(const std::vector<Entry>& entries) {
        auto data = std::make_shared<Localization::LocalizationData>();
        for (const Entry& e : entries) {
            Localization::SerializableLocale locale;
            // "pt-BR" has its dash at 2 and gives language "pt" and region "BR". "pt" has none:
            // substr up to npos takes the whole code, and the region is set empty explicitly,
            // because npos + 1 would wrap to 0 and copy the language.
            const auto dash = e.code.find('-');
            locale.language = e.code.substr(0, dash);
            locale.region = dash == std::string::npos ? "" : e.code.substr(dash + 1);
            locale.extraRegions = e.extraRegions;
            locale.nativeName = e.nativeName;
            locale.isEnabled = e.isEnabled;
            locale.textAsset = "Localization/" + e.code;
            data->_languageInfo.push_back(locale);
        }
        // Counts each request by its full path, whichever map serves it. The maps are searched
        // only when called, so texts filled after Data but before the table is resolved still
        // count.
        data->setTextResolver([this](const std::string& path) -> std::shared_ptr<const Engine::TextAsset> {
            ++reads[path];
            if (const auto it = files.find(path); it != files.end())
                return Engine::TextAsset::FromFile(path, it->second);
            // files is searched by the full path, texts by the code alone: "Localization/en" loses
            // its 13-character prefix and becomes "en". A path shorter than the prefix would make
            // substr throw. A code without a text gives "{}", a valid table without keys, and not
            // a null asset.
            const auto it = texts.find(path.substr(std::string("Localization/").size()));
            return Engine::TextAsset::FromText(path, it == texts.end() ? "{}" : it->second);
        });
        return data;
    }
    // Each call makes a new service over the same save and device objects, so a saved language set
    // earlier in the test carries over.
    std::unique_ptr<Localization::Strings> Make(std::shared_ptr<Localization::LocalizationData> data) {
        return std::make_unique<Localization::Strings>(std::move(data), serializer, save, device);
    }
    void SetSavedLanguage(std::optional<std::string> code) { save->preferences().setLanguage(std::move(code)); }
    // Compares whole messages, not parts of them, against the lines captured so far. A test that
    // repeats a step must clear log.lines in between.
    bool Logged(const std::string& message) const {
        for (const auto& line : log.lines)
            if (line.message == message) return true;
        return false;
    }

    // JSON text of each table by language code, such as "en" or "pt-BR", without the
    // "Localization/" prefix.
    std::map<std::string, std::string> texts;
    // Paths served from real files instead (to see whether they are read again).
    std::map<std::string, std::filesystem::path> files;
    // How often each full path was resolved; a path never asked for has no entry.
    std::map<std::string, int> reads;
    std::shared_ptr<Persistence::Serialization::Serializer> serializer =
        std::make_shared<Persistence::Serialization::Serializer>();
    std::shared_ptr<Persistence::Save::SaveGame> save;
    std::shared_ptr<FixedDeviceLocale> device = std::make_shared<FixedDeviceLocale>();
    LogCapture log;
};

} // namespace Vellgate::Tests
