#pragma once
// The log settings as logging uses them: a private copy of the asset
// "Logging/LogData" with the stored overrides laid over it, loaded once.
// The diagnostics screens change levels through ChangeSetting and
// ChangeAllSettings; each change is stored under the preference key
// "logDataOverrides" and logging is re-initialised. Reset drops the
// overrides and goes back to the asset's values.
//
// Where the settings come from: the asset database installed with
// setAssets (the composition root does so before Log::Initialize). Without
// one there are no settings: Load answers null and logging keeps its
// levels, which is how tools and tests run without content.
//
// Fails: with a database installed, a missing or broken asset throws from
// Load (the asset database's ArgumentError / InvalidDataError). Unreadable
// override text is not an error: the console gets "Cannot parse log data
// overrides, error {0}" and the overrides start empty. Storing needs the
// installed PlayerPrefs (else its InvalidOperationError). Main thread only.

#include "core/logging/LogLevel.h"

#include <memory>
#include <string_view>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Core::Logging {

struct LogData;
struct LogDataOverrides;

class LogDataProvider {
public:
    static constexpr std::string_view OverridesKey = "logDataOverrides";

    static void setAssets(Engine::AssetDatabase* assets);
    static Engine::AssetDatabase* assets();

    // The loaded settings with the overrides applied; loads on the first
    // call that finds a database, and answers the same object afterwards.
    static std::shared_ptr<LogData> Load();

    static void ChangeSetting(std::string_view tag, LogLevel level);
    static void ChangeAllSettings(LogLevel level);
    static void Reset();

    // The overrides as they stand (empty before the first Load).
    static const LogDataOverrides& overrides();

    // Tests only: unloaded, no overrides, no database.
    static void ResetForTests();

private:
    static void Override(std::string_view tag, LogLevel level);
    static void StoreOverrides();
};

} // namespace Vellgate::Core::Logging
