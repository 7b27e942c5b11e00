#pragma once
// Celebrates a skin unlocked with talent points (the entry is a
// SkinPresentationObject of a SkinUnlockLootParameters reward; the unlock
// is paid before, the flow pays nothing). DoStart shows the character in
// the new skin (the reward's UI template in _characterRenderedImage,
// playing its big celebration), the rarity's name and colours from the
// rarity lookup, the skin's name and the reward layout (the sprite for the
// points gained, the perk). Flow reveals the rarity label with the header,
// then the model (each 0.2 s, out-back 1.7), then queues the talent-point
// slide-in counting from talentPointsBefore to talentPointsAfter and waits
// for its count-up to end; then the first tap clears the model and ends
// it. Taps during the count-up only speed the count-up up.
//
// Fails (ArgumentError for "payload" from Init, which the popup logs and
// drops): not a SkinPresentationObject ("Invalid presentation"), not a
// skin unlock reward ("Invalid Reward"), a skin whose rarity the lookup
// lacks ("Invalid skin being celebrated. Settings not found in rarity
// lookup."). Without the talent-point slide-in (no UI system) the count-up
// is skipped with a warning.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/celebrations/CelebrationRarityColorSet.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class SkinUnlockLootParameters;
}

namespace Vellgate::UI::Core {
class IUISystem;
class SetGradientColor;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu {
class TalentPointSlideIn;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::Onboarding {

class SkinRewardLayout;

class SkinCelebrationFlow final : public AbstractCelebrationFlowBase {
public:
    static constexpr float RevealDuration = 0.2f;
    static constexpr const char* SlideInName = "talentPointSlideIn";

    SkinCelebrationFlow();
    SkinCelebrationFlow(const SkinCelebrationFlow& other);
    ~SkinCelebrationFlow() override;

    // Designer data.
    Engine::Label* _rarityLabel = nullptr;
    Engine::Label* _header = nullptr;
    UI::Presentation::RenderedImage* _characterRenderedImage = nullptr;
    SkinRewardLayout* _rewardLayout = nullptr;
    UI::Core::SetGradientColor* _backgroundColorSetter = nullptr;
    UI::Core::SetGraphicColor* _backgroundRayColorSetter = nullptr;
    UI::Core::SetGraphicColor* _rewardBackgroundColorSetter = nullptr;
    std::vector<SkinRarityCelebrationSettings> _rarityLookup;
    Engine::Button* _tapButton = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoStart() override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    Engine::Routine Flow() override;
    void Tap() override { OnTapped(); }

    // The flow's tap area.
    void OnTapped();
    bool slideInIsAnimating() const { return _slideInIsAnimating; }
    bool canTap() const { return _canTap; }

    static void InitializeType(Engine::Provider<UI::Core::IUISystem> uiSystemProvider);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinCelebrationFlow>& t);

protected:
    void Awake() override;

private:
    UI::Menu::TalentPointSlideIn* SlideIn() const;

    Economy::SkinUnlockLootParameters* _lootParameters = nullptr;
    std::shared_ptr<SkinPresentationObject> _presentation;
    const CelebrationRarityColorSet* _colorSet = nullptr;
    std::shared_ptr<Engine::Tween> _revealTween;
    bool _slideInIsAnimating = false;
    bool _canTap = false;
    bool _tapped = false;
    Engine::Subscription _tapSubscription;
};

} // namespace Vellgate::Onboarding
