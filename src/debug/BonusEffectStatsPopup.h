#pragma once
// The player's current bonus effects (the popup registry's
// bonusEffectStatsPopup), opened by the profile's stats button
// (OutfitStatsButton). Loaded takes the bonus-effect service, the season
// pass, the bonus-XP weekend and the game data from the view services,
// looks the value formats up once and builds the six groups of
// BonusEffectStats; nothing is evaluated then.
//
// Each showing makes the rows from the templates at the end of the column,
// from current values and in the current language: a group's headline
// before its first shown line, then each shown line, light for the 1st,
// 3rd, ... of the group and dark for the 2nd, 4th, .... The body takes the
// column's height plus the two paddings, held within the minimum and
// maximum heights; content reaching the maximum scrolls and shows the top
// shadow, which fades in over the first _scrollShadowFadeInDistance units
// scrolled. Hiding destroys every row. The close button closes it.

#include "debug/BonusEffectStats.h"
#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class ColorAsset;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::Debug {

class BonusEffectHeaderElement;
class BonusEffectItemElement;

class BonusEffectStatsPopup : public UI::Core::Popup {
public:
    BonusEffectStatsPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusEffectStatsPopup(const BonusEffectStatsPopup& other);

    // Designer data.
    UI::Core::VerticalLayout* _statsLayout = nullptr;
    Engine::ScrollRect* _statsScrollRect = nullptr;
    BonusEffectHeaderElement* _headerElementTemplate = nullptr;
    BonusEffectItemElement* _itemElementTemplate = nullptr;
    UI::Core::ColorAsset* _darkItemColor = nullptr;
    float _darkItemOpacity = 1.0f;
    UI::Core::ColorAsset* _lightItemColor = nullptr;
    float _lightItemOpacity = 1.0f;
    Engine::Image* _scrollShadow = nullptr;
    float _scrollShadowFadeInDistance = 0.0f;
    std::string _powerUpsDurationSprite;
    std::string _scoreBonusSprite;
    std::string _coinBonusSprite;
    std::string _xpBonusSprite;
    std::string _rewardsBonusSprite;
    std::string _gameplayBonusSprite;
    Engine::RectTransform* _popupTransform = nullptr;
    float _minPopupHeight = 0.0f;
    float _maxPopupHeight = 0.0f;
    float _contentTopPadding = 0.0f;
    float _contentBottomPadding = 0.0f;
    Engine::Button* _closeButton = nullptr;

    // The rows of the current showing, top to bottom.
    const std::vector<BonusEffectHeaderElement*>& headlines() const { return _headlines; }
    const std::vector<BonusEffectItemElement*>& items() const { return _items; }
    bool scrolling() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEffectStatsPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;
    void Update() override;

private:
    const std::string& SpriteOf(BonusEffectStatsGroup::Kind kind) const;
    void FitHeight();

    Engine::RectTransform* _contentTransform = nullptr;
    std::vector<BonusEffectStatsGroup> _groups;
    std::vector<BonusEffectHeaderElement*> _headlines;
    std::vector<BonusEffectItemElement*> _items;
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
