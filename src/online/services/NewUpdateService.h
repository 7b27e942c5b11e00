#pragma once
// The new-update notice: due when the remote configuration announces a
// version newer than this app's and the notice has not been shown for that
// exact version text. The settings are taken once, when the service is
// made. Unparsable versions make it not due, with the error "Could not
// parse new update version" or "Could not parse current update version".

#include "online/INewUpdateService.h"
#include "online/NewUpdateSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {

class NewUpdateService final : public INewUpdateService {
public:
    NewUpdateService(std::optional<NewUpdateSettings> newUpdateSettings,
                     std::shared_ptr<Persistence::Save::ISaveGame> saveGame, std::string appVersion);

    std::optional<std::string> storeUrl() const override;
    bool IsNewUpdateNotificationAvailable() override;
    void MarkNewUpdateNotificationShown() override;

    static void Reflect(Engine::TypeBuilder<NewUpdateService>& t);

private:
    std::optional<NewUpdateSettings> _newUpdateSettings;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::string _appVersion;
};

} // namespace Vellgate::Online
