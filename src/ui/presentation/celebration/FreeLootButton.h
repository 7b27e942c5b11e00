#pragma once
// A designer-placed button that pays a fixed reward. On Awake it writes the
// "FreeLootCollect" text, the reward's paid amount and its icon, then
// aligns its layout; a press of _button calls Payout (source _lootSource).
//
// Without a claim key every Payout pays again. With _claimKey (a reward
// handed out once, as in an onboarding) it pays only while the key is
// open and completes the key in the same step, so a second press or a
// copy of the button pays nothing; the key and the reward reach the save
// together. A payout that fails is logged (tag "FreeLootButton") and
// leaves the key open.

#include "economy/Loot.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Presentation {

class FreeLootButton : public Engine::Behaviour {
public:
    static constexpr const char* CollectKey = "FreeLootCollect";

    FreeLootButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    FreeLootButton(const FreeLootButton& other);

    // Designer data.
    std::string _lootSource = "Free Loot Button";
    Economy::Loot _loot;
    Engine::Label* _collectLabel = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::Image* _icon = nullptr;
    Core::HorizontalLayout* _layout = nullptr;
    Engine::Button* _button = nullptr;
    Onboarding::OnboardingSaveKey* _claimKey = nullptr;

    const Economy::Loot& loot() const { return _loot; }
    // True when the reward was paid.
    bool Payout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _pressed = {}; }
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<FreeLootButton>& t);

private:
    Engine::Subscription _pressed;
};

} // namespace Vellgate::UI::Presentation
