#pragma once
// The notice that the journey's road changed and that missed special
// rewards were granted (the popup registry's playersJourneyChangedPopup):
// fixed texts ("PlayersJourneyChangedHeader", "…Description", "…SubTitle",
// "…SubDescription", "…Button"); the rewards of its payload are not
// listed. Its button closes it and opens the journey popup from the start
// of the road (scrollFromStart), so the player sees the road again.

#include "engine/base/Subscription.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/PopupOf.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

struct PlayersJourneyChangedPopupPayload {
    std::vector<Progression::PlayersJourneyLoot> unlockedLoot;
};

class PlayersJourneyChangedPopup : public UI::Core::PopupOf<PlayersJourneyChangedPopupPayload> {
public:
    using Payload = PlayersJourneyChangedPopupPayload;

    PlayersJourneyChangedPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyChangedPopup(const PlayersJourneyChangedPopup& other);

    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _descriptionLabel = nullptr;
    Engine::Label* _subTitleLabel = nullptr;
    Engine::Label* _subDescriptionLabel = nullptr;
    Engine::Label* _buttonLabel = nullptr;
    Engine::Button* _showProgressButton = nullptr;

    void ShowProgressClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyChangedPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
