/*
 * Fetches the list of settings sets on showing, keeps the labels and the selector in step with the
 * set stored in the save, and reloads the settings on request. UpdateLabels is the one place that
 * rebuilds the texts; it runs after the list arrives and when the downloaded event fires. Both
 * services are looked up on first use. The _alive flag and the shared overlay flag cover callbacks
 * and routines that may outlast the popup.
 */
#include "debug/menu/DebugOnlineSettingsPopup.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/routines/Routine.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>

namespace Vellgate::Debug {

DebugOnlineSettingsPopup::DebugOnlineSettingsPopup(std::function<Settings*()> onlineSettings,
                                                   std::function<Persistence::Save::ISaveGame*()> save)
    : _onlineSettingsProvider(std::move(onlineSettings)), _saveProvider(std::move(save)) {
    _setSelector.Setup("Set");
    // Setup selects index 0, so "nothing selected" has to be set after it.
    _setSelector.currentlySelectedIndex = -1;
}

DebugOnlineSettingsPopup::~DebugOnlineSettingsPopup() {
    *_alive = false;
    // The flag is lowered first, so a list callback that still arrives returns at once.
    OnHiding();
}

DebugOnlineSettingsPopup::Settings& DebugOnlineSettingsPopup::onlineSettings() {
    // The provider is asked again on each call until it gives a non-null pointer, which is then
    // kept; the object must outlive this popup.
    if (!_onlineSettings && _onlineSettingsProvider) _onlineSettings = _onlineSettingsProvider();
    if (!_onlineSettings) throw Engine::InvalidOperationError("The online settings are not bound");
    return *_onlineSettings;
}

Persistence::Save::ISaveGame& DebugOnlineSettingsPopup::save() {
    if (!_save && _saveProvider) _save = _saveProvider();
    if (!_save) throw Engine::InvalidOperationError("The save game is not bound");
    return *_save;
}

void DebugOnlineSettingsPopup::OnShowing() {
    _downloaded = onlineSettings().downloaded().Subscribe([this] { UpdateLabels(); });
    *_reloadingOverlay = true;
    _downloadSetsRoutine = onlineSettings().DownloadSetsAsync(
        [this, alive = std::weak_ptr<bool>(_alive)](std::optional<std::vector<Online::OnlineSettingsSetInfo>> sets,
                                                    std::optional<std::string>) {
            if (auto live = alive.lock(); !live || !*live) return;
            // A failed download counts as an empty list: the selector loses its options and its
            // index becomes -1.
            _onlineSettingsSets = sets ? std::move(*sets) : std::vector<Online::OnlineSettingsSetInfo>();
            UpdateLabels();
            *_reloadingOverlay = false;
            // With the handle cleared, downloadingSets() turns false and OnHiding has no routine
            // to stop.
            _downloadSetsRoutine = {};
        });
}

void DebugOnlineSettingsPopup::OnHiding() {
    if (_downloadSetsRoutine) {
        Core::App::RoutineUtil::StopRoutine(_downloadSetsRoutine);
        _downloadSetsRoutine = {};
    }
    _downloaded.Unsubscribe();
}

void DebugOnlineSettingsPopup::UpdateLabels() {
    const std::optional<Online::OnlineSettingsSetInfo>& used = save().device().onlineSettingsSetUsed;
    const std::string usedName = used ? used->name() : std::string();
    const std::string usedId = used ? used->id() : std::string();
    _selectedSetText = usedName + " (" + usedId + ")";
    std::vector<std::string> names;
    for (const Online::OnlineSettingsSetInfo& set : _onlineSettingsSets)
        names.push_back(set.name());
    _setSelector.Setup("Set", names);
    // Setup took a copy of names, so the search can still use it. With names A, B, C and B in use
    // the index is 1; without a match, -1 replaces the 0 that Setup left.
    auto found = used ? std::find(names.begin(), names.end(), usedName) : names.end();
    _setSelector.currentlySelectedIndex = found == names.end() ? -1 : static_cast<int>(found - names.begin());
    Engine::Console::Log("Set selector value to " + std::to_string(_setSelector.currentlySelectedIndex) +
                         " as setUsed is: " + usedId);
    _downloadedVersionText = onlineSettings().data().version.value_or(std::string());
}

// Static, with the overlay flag shared and the id held by value, so the routine doesn't touch the
// popup after it starts. The settings are held by reference and must outlive it.
Engine::Routine DebugOnlineSettingsPopup::Reload(Settings& settings, std::shared_ptr<bool> overlay, std::string setId) {
    *overlay = true;
    if (!setId.empty()) settings.SetParameter(SetParameter, setId);
    co_yield settings.DownloadAsync();
    *overlay = false;
}

void DebugOnlineSettingsPopup::ReloadPressed() {
    const auto& used = save().device().onlineSettingsSetUsed;
    Core::App::RoutineUtil::StartRoutine(Reload(onlineSettings(), _reloadingOverlay, used ? used->id() : ""));
}

void DebugOnlineSettingsPopup::ApplySetPressed() {
    const int index = _setSelector.currentlySelectedIndex;
    const auto& options = _setSelector.options();
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    // Sets are matched by name, so of two sets with the same name the first is taken.
    auto set = std::find_if(_onlineSettingsSets.begin(), _onlineSettingsSets.end(),
                            [&](const Online::OnlineSettingsSetInfo& s) { return s.name() == options[index]; });
    if (set == _onlineSettingsSets.end()) return;
    Engine::Console::Log("Selected set: name: " + set->name() + " id: " + set->id());
    // Must come before ReloadPressed, which reads the id back from this record.
    save().device().onlineSettingsSetUsed = *set;
    ReloadPressed();
}

} // namespace Vellgate::Debug
