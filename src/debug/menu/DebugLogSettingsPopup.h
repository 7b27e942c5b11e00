#pragma once
// The per-tag log level editor as a model: one LogSettingContainer row per
// setting of the log configuration (its tag and a drop-down of the levels
// in LogLevel order, so an index is a level), an all-tags drop-down and a
// reset. Every change goes through LogDataProvider, which stores it and
// re-levels the logs. Levels decide only which lines are written; the
// lines themselves are never changed here, so what logging keeps out of
// its texts stays out at every level. Development builds only.

#include "core/logging/LogLevel.h"
#include "debug/menu/DebugPopup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
struct LogData;
}

namespace Vellgate::Debug {

// The level names in LogLevel order.
const std::vector<std::string>& LogLevelOptions();

class LogSettingContainer {
public:
    LogSettingContainer() = default;
    LogSettingContainer(const LogSettingContainer&) = delete;
    LogSettingContainer& operator=(const LogSettingContainer&) = delete;
    void Init(std::shared_ptr<Core::Logging::LogData> logData, int index,
              std::function<void(int, Core::Logging::LogLevel)> onValueChanged);
    // Re-reads the row's level into its drop-down without notifying.
    void UpdateValue();
    // The user's choice in the row's drop-down.
    void DropDownValueChanged(int index);

    const std::string& logSettingName() const { return _logSettingName; }
    DebugPopupInternal::DropDownContainer& logSettingDropDown() { return _logSettingDropDown; }

private:
    std::string _logSettingName;
    DebugPopupInternal::DropDownContainer _logSettingDropDown;
    std::shared_ptr<Core::Logging::LogData> _logData;
    int _index = 0;
    std::function<void(int, Core::Logging::LogLevel)> _onValueChanged;
};

class DebugLogSettingsPopup {
public:
    DebugLogSettingsPopup();
    DebugLogSettingsPopup(const DebugLogSettingsPopup&) = delete;
    DebugLogSettingsPopup& operator=(const DebugLogSettingsPopup&) = delete;

    void OnLoaded();
    void OnShowed();
    // The all-tags drop-down's choice.
    void OnAllValueChanged();
    void Reset();

    DebugPopupInternal::DropDownContainer& logSettingDropDown() { return _logSettingDropDown; }
    const std::vector<std::unique_ptr<LogSettingContainer>>& rows() const { return _instantiatedContainers; }

private:
    void RefreshRows();

    DebugPopupInternal::DropDownContainer _logSettingDropDown;
    std::shared_ptr<Core::Logging::LogData> _logData;
    std::vector<std::unique_ptr<LogSettingContainer>> _instantiatedContainers;
};

} // namespace Vellgate::Debug
