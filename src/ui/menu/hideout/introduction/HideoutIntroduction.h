#pragma once
// The hideout page's first-visit introduction, on the page's object: the
// guide towards the crew page while _characterUnlock is not completed, and
// otherwise the dialog between _leftCharacter and _rightCharacter during
// which the model flies into place; the dialog completes _hideoutExplained.
//
// The first room's reward (_unlockLootFirst, source "HideoutPage") is paid
// only while _hideoutFirstRoomClaimed is not completed, and the key is
// completed in the same step: a second focus, a second introduction or a
// repeated press pays nothing. At load, a completed key whose unlock reward
// is not in force (the save kept the key but not the unlock) pays again.

#include "economy/Loot.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/hideout/IHideoutIntroduction.h"
#include "ui/presentation/TransformSetup.h"

#include <string>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterParameters;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Menu::HideoutMenu {

class HideoutIntroduction : public Engine::Behaviour, public IHideoutIntroduction {
public:
    static constexpr const char* PayoutSource = "HideoutPage";

    Onboarding::OnboardingSaveKey* _characterUnlock = nullptr;
    Onboarding::OnboardingSaveKey* _hideoutExplained = nullptr;
    Economy::Loot _unlockLootFirst;
    Onboarding::OnboardingSaveKey* _hideoutFirstRoomClaimed = nullptr;
    Engine::SceneObject* _onboardingGoToCrewButton = nullptr;
    Crew::CharacterParameters* _leftCharacter = nullptr;
    Crew::CharacterParameters* _rightCharacter = nullptr;
    Presentation::TransformSetup _leftCharacterSetup;
    Presentation::TransformSetup _rightCharacterSetup;

    bool explained() const override;
    bool characterUnlocked() const override;
    void PayFirstRoomIfNeeded() override;
    void RepayFirstRoomIfLost() override;
    std::shared_ptr<Core::IOnboardingSequence> Guide(std::function<bool()> lostFocus,
                                                     std::function<void()> onEnd) override;
    std::shared_ptr<Core::IOnboardingSequence> Introduction(std::shared_ptr<Engine::Tween> flight,
                                                            std::function<void()> onEnd) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HideoutIntroduction>& t);

private:
    static std::string Text(const std::string& key);
};

} // namespace Vellgate::UI::Menu::HideoutMenu
