#pragma once
// The profile's outfit page. Loading takes the character data and skin
// services, sets the title ("OutfitCollectionTabHeader"), creates one card
// per skin (the characters in the data service's order, each character's
// skins by rarity, lowest first, equal rarities in their listed order)
// from the card template under the grid, aligns the grid and every card's
// tooltip and scrolls to the top. Every activation completes the page's
// onboarding key, counts the unlocked skins against all skins and
// refreshes every card (their models exist only while the page is
// active: every deactivation clears them). While the scroll shadow is
// shown it fades in over the first _scrollShadowFadeInDistance scrolled.
// The page also carries the stats button (OutfitStatsButton).

#include "ui/core/TabPage.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class ICharacterDataService;
class ICharactersSkinService;
} // namespace Vellgate::Crew

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class HGridLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::Debug {

class OutfitCollectionCard;

class OutfitCollectionTab : public UI::Core::TabPage {
public:
    OutfitCollectionTab() = default;
    // A copy (an instantiated template) takes the designer data only.
    OutfitCollectionTab(const OutfitCollectionTab& other);

    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _outfitAmountLabel = nullptr;
    Engine::Label* _maxOutfitAmountLabel = nullptr;
    UI::Core::BaseLayout* _outfitsAmountLayout = nullptr;
    OutfitCollectionCard* _outfitCollectionCardTemplate = nullptr;
    UI::Core::HGridLayout* _gridLayout = nullptr;
    Onboarding::OnboardingSaveKey* _outfitCollectionScreenKey = nullptr;
    Engine::ScrollRect* _statsScrollRect = nullptr;
    Engine::RectTransform* _contentTransform = nullptr;
    Engine::Image* _scrollShadow = nullptr;
    float _scrollShadowFadeInDistance = 0.0f;

    void OnLoaded() override;
    void OnActiveChanged(bool active) override;

    const std::vector<OutfitCollectionCard*>& skinCards() const { return _skinCards; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<OutfitCollectionTab>& t);

protected:
    void Update() override;

private:
    void CreateCards();
    void CountSkins();

    std::vector<OutfitCollectionCard*> _skinCards;
    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    std::shared_ptr<Crew::ICharactersSkinService> _charactersSkinService;
};

} // namespace Vellgate::Debug
