#pragma once
// Decides after a run whether to ask the player one feedback question and
// which: none before the store's minimum of runs, when the online settings
// switch it off, after the player ticked do-not-ask-again, or within the
// global interval of the last question; then one question chosen at random
// among those not disallowed online, not asked within their individual
// interval at their current version, and whose run condition holds. All
// it remembers lives in the save's feedback record, which the popup writes.

#include "online/services/UserFeedbackData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {

class IDateTimeProvider;
class IUserFeedbackPopup;
template <class T>
class IOnlineSettings;
struct SettingsData;
class UserFeedbackDataStore;

class UserFeedbackService {
public:
    UserFeedbackService(UserFeedbackDataStore* dataStore, std::shared_ptr<IDateTimeProvider> dateTimeProvider,
                        std::shared_ptr<Interactables::PowerupReferences> powerupReferences,
                        std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                        std::shared_ptr<IUserFeedbackPopup> popup,
                        std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings);

    void
    ShowFeedbackPromptIfNeeded(const std::string& cause, int runDistance,
                               const std::vector<std::string>& powerupsPickedUp,
                               const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>& visitedAreas);

    static void Reflect(Engine::TypeBuilder<UserFeedbackService>& t);

private:
    UserFeedbackDataStore* _dataStore;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Interactables::PowerupReferences> _powerupReferences;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<IUserFeedbackPopup> _popup;
    std::shared_ptr<IOnlineSettings<SettingsData>> _onlineSettings;
};

} // namespace Vellgate::Online
