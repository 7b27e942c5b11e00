/*
 * Builds one row per log setting and carries a level choice from a drop-down to LogDataProvider by
 * tag. A row only reports its index and the level through its callback; the popup's lambda turns
 * the index into the tag. OnLoaded has to come before OnShowed, since it creates the rows that
 * RefreshRows re-reads from the shared LogData.
 */
#include "debug/menu/DebugLogSettingsPopup.h"

#include "core/logging/LogData.h"
#include "core/logging/LogDataProvider.h"

namespace Vellgate::Debug {

using Core::Logging::LogDataProvider;
using Core::Logging::LogLevel;

const std::vector<std::string>& LogLevelOptions() {
    static const std::vector<std::string> options{"Verbose", "Info", "Warning", "Error", "None"};
    return options;
}

void LogSettingContainer::Init(std::shared_ptr<Core::Logging::LogData> logData, int index,
                               std::function<void(int, LogLevel)> onValueChanged) {
    _logData = std::move(logData);
    _index = index;
    _onValueChanged = std::move(onValueChanged);
    // at() throws on an index outside the settings, so Init needs non-null data and a valid index.
    _logSettingName = _logData->settings.at(static_cast<std::size_t>(index)).tag;
    _logSettingDropDown.Setup(_logSettingName, LogLevelOptions(), std::nullopt,
                              [this](int level) { DropDownValueChanged(level); });
    UpdateValue();
}

void LogSettingContainer::UpdateValue() {
    if (!_logData || _index >= static_cast<int>(_logData->settings.size())) return;
    // Level and drop-down index are the same number, so LogLevelOptions must keep the enum's
    // order; the cast in DropDownValueChanged relies on it too.
    _logSettingDropDown.currentlySelectedIndex = static_cast<int>(_logData->settings[_index].level);
}

void LogSettingContainer::DropDownValueChanged(int index) {
    if (_onValueChanged) _onValueChanged(_index, static_cast<LogLevel>(index));
}

DebugLogSettingsPopup::DebugLogSettingsPopup() { _logSettingDropDown.Setup("All", LogLevelOptions()); }

void DebugLogSettingsPopup::OnLoaded() {
    _logData = LogDataProvider::Load();
    // Cleared before the null check, so a failed load leaves no rows from an earlier one.
    _instantiatedContainers.clear();
    if (!_logData) return;
    for (std::size_t i = 0; i < _logData->settings.size(); ++i) {
        // Each row keeps its address: its drop-down calls back into it.
        auto& row = *_instantiatedContainers.emplace_back(std::make_unique<LogSettingContainer>());
        // The callback holds its own share of the data, so the tag lookup stays valid even if
        // _logData is replaced.
        row.Init(_logData, static_cast<int>(i), [data = _logData](int index, LogLevel level) {
            LogDataProvider::ChangeSetting(data->settings.at(static_cast<std::size_t>(index)).tag, level);
        });
    }
}

void DebugLogSettingsPopup::OnShowed() { RefreshRows(); }

void DebugLogSettingsPopup::OnAllValueChanged() {
    const int level = _logSettingDropDown.currentlySelectedIndex;
    // Rejects an index outside the five options, such as -1, before it is cast to a level.
    if (level < 0 || level >= static_cast<int>(LogLevelOptions().size())) return;
    LogDataProvider::ChangeAllSettings(static_cast<LogLevel>(level));
    // The rows hold their own selected index, so they must be re-read after a change made past
    // them.
    RefreshRows();
}

void DebugLogSettingsPopup::Reset() {
    LogDataProvider::Reset();
    RefreshRows();
}

void DebugLogSettingsPopup::RefreshRows() {
    for (const auto& row : _instantiatedContainers)
        row->UpdateValue();
}

} // namespace Vellgate::Debug
