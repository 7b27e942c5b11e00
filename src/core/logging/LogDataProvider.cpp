/*
 * Holds the single loaded copy of the log settings and the overrides laid over it. A change goes
 * through Load, Override, StoreOverrides and Log::Initialize in that order, and Initialize calls
 * Load again to pick up the edited copy. The state has no lock.
 */
#include "core/logging/LogDataProvider.h"

#include "core/logging/Log.h"
#include "core/logging/LogData.h"
#include "core/logging/LogDataOverrides.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Vellgate::Core::Logging {

namespace {

struct State {
    // Borrowed, never deleted here; the database must outlive its use by Load and Reset.
    Engine::AssetDatabase* assets = nullptr;
    std::shared_ptr<LogData> loaded;
    LogDataOverrides overrides;
};

State& state() {
    static State* instance = new State();
    return *instance;
}

} // namespace

void LogDataProvider::setAssets(Engine::AssetDatabase* assets) { state().assets = assets; }

Engine::AssetDatabase* LogDataProvider::assets() { return state().assets; }

std::shared_ptr<LogData> LogDataProvider::Load() {
    auto& s = state();
    if (s.loaded) return s.loaded;
    // This null is not cached, so a later call can still load once a database is set.
    if (!s.assets) return nullptr;
    auto data = LogData::LoadInstance(*s.assets);

    LogDataOverrides overrides;
    auto& prefs = Engine::PlayerPrefs::current();
    if (prefs.HasKey(OverridesKey)) {
        try {
            overrides = LogDataOverrides::Parse(prefs.GetString(OverridesKey));
        } catch (const Engine::Exception& e) {
            Engine::Console::Log(Engine::Format("Cannot parse log data overrides, error {0}", e.message()));
        }
    }
    // Overrides change levels of tags the asset lists; one for an unlisted tag adds no setting but
    // stays in the overrides and is stored again with them.
    for (auto& setting : data->settings) {
        if (const LogSetting* o = overrides.Find(setting.tag)) setting.level = o->level;
    }
    // State is assigned only after everything above has succeeded, so a throwing asset load leaves
    // it unloaded and the next call tries again.
    s.overrides = std::move(overrides);
    s.loaded = std::move(data);
    return s.loaded;
}

void LogDataProvider::Override(std::string_view tag, LogLevel level) {
    auto& s = state();
    if (s.loaded) {
        for (auto& setting : s.loaded->settings) {
            if (setting.tag == tag) {
                setting.level = level;
                break;
            }
        }
    }
    if (LogSetting* o = s.overrides.Find(tag)) {
        o->level = level;
    } else {
        s.overrides.settings.push_back(LogSetting{std::string(tag), level});
    }
}

void LogDataProvider::StoreOverrides() {
    Engine::PlayerPrefs::current().SetString(OverridesKey, state().overrides.ToJson());
}

void LogDataProvider::ChangeSetting(std::string_view tag, LogLevel level) {
    // Must precede Override: a first load replaces the overrides with the stored ones and would
    // discard a level entered earlier.
    Load();
    Override(tag, level);
    StoreOverrides();
    Log::Initialize();
}

void LogDataProvider::ChangeAllSettings(LogLevel level) {
    auto data = Load();
    if (data) {
        // Tags are copied first: Override writes into the same list.
        std::vector<std::string> tags;
        for (const auto& setting : data->settings)
            tags.push_back(setting.tag);
        for (const auto& tag : tags)
            Override(tag, level);
    }
    // Written once after the loop, not once per tag.
    StoreOverrides();
    Log::Initialize();
}

void LogDataProvider::Reset() {
    auto& s = state();
    Engine::PlayerPrefs::current().DeleteKey(OverridesKey);
    s.overrides.settings.clear();
    if (s.loaded && s.assets) {
        auto fresh = LogData::LoadInstance(*s.assets);
        // Values are written into the existing object instead of swapping it, so holders of the
        // pointer from Load see the reset too. Pairing by index works because Override changes
        // levels but never the order or number of settings.
        s.loaded->includeFrameCount = fresh->includeFrameCount;
        const auto n = std::min(s.loaded->settings.size(), fresh->settings.size());
        for (std::size_t i = 0; i < n; ++i)
            s.loaded->settings[i].level = fresh->settings[i].level;
    }
    Log::Initialize();
}

const LogDataOverrides& LogDataProvider::overrides() { return state().overrides; }

void LogDataProvider::ResetForTests() {
    auto& s = state();
    s.assets = nullptr;
    s.loaded.reset();
    s.overrides = LogDataOverrides();
}

} // namespace Vellgate::Core::Logging
