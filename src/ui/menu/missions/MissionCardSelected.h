#pragma once
// The card of an idle mission: its title, its full duration, one affinity
// icon per slot (the slot colour's icon; the other images hidden), one
// filled difficulty mark per difficulty level (the rest empty), the
// mission type's colour and icon and the icon of its last reward (the big
// icon when it has no icon; a reward with neither keeps the template's).
// A tap completes the mission-tap onboarding key and opens the mission
// details popup (missionDetailsPopup). PlayFlash (the screen's card
// effects) raises the flash overlay's opacity to _flashIntensity over
// _flashDuration seconds.

#include "engine/tween/Ease.h"
#include "ui/menu/missions/MissionCard.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class Tween;
} // namespace Engine
namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class MissionCardSelected : public MissionCard {
public:
    static constexpr const char* DetailsPopup = "missionDetailsPopup";

    MissionCardSelected() = default;
    MissionCardSelected(const MissionCardSelected& other);
    ~MissionCardSelected() override;

    // Designer data.
    Engine::Label* _missionLabel = nullptr;
    Engine::Label* _timeRemainingLabel = nullptr;
    Core::BaseLayout* _timeRemainingLayout = nullptr;
    Core::SetGraphicColor* _typeColor = nullptr;
    Engine::Image* _typeImage = nullptr;
    Engine::Image* _rewardImage = nullptr;
    std::vector<Engine::Image*> _affinityImages;
    Core::BaseLayout* _affinityLayout = nullptr;
    std::vector<Engine::Image*> _difficultyImages;
    Core::BaseLayout* _difficultyLayout = nullptr;
    std::string _difficultySpriteSlot;
    std::string _difficultySpriteEmptySlot;
    Onboarding::OnboardingSaveKey* _onboardingTapSaveKey = nullptr;
    Core::SetGraphicColor* _flashOverlay = nullptr;
    float _flashIntensity = 1.0f;
    float _flashDuration = 0.3f;
    Engine::Ease _flashCurve = Engine::Ease::OutQuad;

    void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment, const Localization::IStrings* strings,
              Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) override;
    void OnShowed() override;
    void OnClicked() override;
    void RefreshAffinity();
    void RefreshDifficulty();
    void RefreshFlavors();
    void SetImage(const Economy::LootParameters& parameters);
    void PlayFlash();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardSelected>& t);

private:
    std::shared_ptr<Engine::Tween> _flash;
};

} // namespace Vellgate::UI::Menu::Missions
