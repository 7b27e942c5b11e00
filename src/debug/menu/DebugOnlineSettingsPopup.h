#pragma once
// The online-settings set switcher as a model: showing lists the service's
// settings sets (the overlay shows while the list loads), the label names
// the set in use as "name (id)", the selector offers the sets by name with
// the set in use selected (-1 when none matches), the version label shows
// the downloaded settings' version. Applying a set stores it as the device
// record's onlineSettingsSetUsed (its owner writes the save) and reloads:
// a non-empty id becomes the request parameter "set" (the id itself; the
// download escapes it in the address), then the settings download.
// Development builds only.

#include "debug/menu/DebugPopup.h"
#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Routine;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Debug {

class DebugOnlineSettingsPopup {
public:
    using Settings = Online::IOnlineSettings<Online::SettingsData>;
    static constexpr const char* SetParameter = "set";

    DebugOnlineSettingsPopup(std::function<Settings*()> onlineSettings,
                             std::function<Persistence::Save::ISaveGame*()> save);
    ~DebugOnlineSettingsPopup();

    void OnShowing();
    void OnHiding();
    void UpdateLabels();
    void ReloadPressed();
    void ApplySetPressed();

    const std::string& selectedSetText() const { return _selectedSetText; }
    DebugPopupInternal::DropDownContainer& setSelector() { return _setSelector; }
    const std::string& downloadedVersionText() const { return _downloadedVersionText; }
    bool reloadingOverlayVisible() const { return *_reloadingOverlay; }
    bool downloadingSets() const { return static_cast<bool>(_downloadSetsRoutine); }

private:
    Settings& onlineSettings();
    Persistence::Save::ISaveGame& save();
    static Engine::Routine Reload(Settings& settings, std::shared_ptr<bool> overlay, std::string setId);

    std::string _selectedSetText;
    DebugPopupInternal::DropDownContainer _setSelector;
    std::string _downloadedVersionText;
    std::shared_ptr<bool> _reloadingOverlay = std::make_shared<bool>(false);
    std::function<Settings*()> _onlineSettingsProvider;
    std::function<Persistence::Save::ISaveGame*()> _saveProvider;
    Settings* _onlineSettings = nullptr;
    Persistence::Save::ISaveGame* _save = nullptr;
    std::vector<Online::OnlineSettingsSetInfo> _onlineSettingsSets;
    Engine::RoutineHandle _downloadSetsRoutine;
    Engine::Subscription _downloaded;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Debug
