/*
 * Decides whether a newer app version should be announced, and remembers in the save's device data
 * which announcement was shown. The check changes nothing, so the notice stays due until the
 * caller reports it with MarkNewUpdateNotificationShown. That method sets the value in the save
 * data but does not call Save itself.
 */
#include "online/services/NewUpdateService.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/Version.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Online {

namespace {
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("NewUpdateService");
    return *log;
}
} // namespace

NewUpdateService::NewUpdateService(std::optional<NewUpdateSettings> newUpdateSettings,
                                   std::shared_ptr<Persistence::Save::ISaveGame> saveGame, std::string appVersion)
    : _newUpdateSettings(std::move(newUpdateSettings)), _saveGame(std::move(saveGame)),
      _appVersion(std::move(appVersion)) {}

// Empty both when there are no settings and when the settings have no address.
std::optional<std::string> NewUpdateService::storeUrl() const {
    return _newUpdateSettings ? _newUpdateSettings->storeUrl : std::nullopt;
}

bool NewUpdateService::IsNewUpdateNotificationAvailable() {
    if (!_newUpdateSettings || !_newUpdateSettings->version) return false;
    const std::optional<Version> announced = Version::TryParse(*_newUpdateSettings->version);
    if (!announced) {
        ClassLog().Error("Could not parse new update version");
        return false;
    }
    const std::optional<Version> current = Version::TryParse(_appVersion);
    if (!current) {
        ClassLog().Error("Could not parse current update version");
        return false;
    }
    // Compared as parsed versions, and an equal version is not news.
    if (*current >= *announced) return false;
    // Compared as text, unlike the line above: once "1.3" was shown, an announcement reworded to
    // "1.3.0" counts as a new one.
    return *_newUpdateSettings->version != _saveGame->device().newUpdateNotificationVersion;
}

void NewUpdateService::MarkNewUpdateNotificationShown() {
    // Without an announced version the stored text stays as it is, so an earlier notice remains
    // remembered.
    if (_newUpdateSettings && _newUpdateSettings->version)
        _saveGame->device().newUpdateNotificationVersion = *_newUpdateSettings->version;
}

void NewUpdateService::Reflect(Engine::TypeBuilder<NewUpdateService>& t) {
    t.Name("NewUpdateService").Implements<INewUpdateService>();
}

} // namespace Vellgate::Online
