/*
 * Turns the bonus-effect model into rows on screen and sizes the popup around them. Loaded wraps
 * the services in closures and keeps the resulting groups in _groups; each Showing asks Rows for
 * the current lines, instantiates one element per row and ends in FitHeight. _contentTransform,
 * found in Loaded, is the column that Showing fills, FitHeight measures, Update watches and Hid
 * empties. Hid has to run between two showings, since Showing only appends.
 */
#include "debug/BonusEffectStatsPopup.h"

#include "crew/IBonusEffectService.h"
#include "debug/BonusEffectStatsElements.h"
#include "debug/DestroyChildren.h"
#include "debug/FadeScrollShadow.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/StringID.h"
#include "run/character/CharacterMovementData.h"
#include "run/level/GameData.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewServices.h"

#include <algorithm>

namespace Vellgate::Debug {

using Kind = BonusEffectStatsGroup::Kind;
using K = Localization::StringID;

// _contentTransform, _groups, the row lists and the close subscription are left at their defaults,
// as Loaded and Showing make them anew for the copy. A new designer field has to be added to this
// list by hand, or copies silently get its default value.
BonusEffectStatsPopup::BonusEffectStatsPopup(const BonusEffectStatsPopup& other)
    : UI::Core::Popup(other), _statsLayout(other._statsLayout), _statsScrollRect(other._statsScrollRect),
      _headerElementTemplate(other._headerElementTemplate), _itemElementTemplate(other._itemElementTemplate),
      _darkItemColor(other._darkItemColor), _darkItemOpacity(other._darkItemOpacity),
      _lightItemColor(other._lightItemColor), _lightItemOpacity(other._lightItemOpacity),
      _scrollShadow(other._scrollShadow), _scrollShadowFadeInDistance(other._scrollShadowFadeInDistance),
      _powerUpsDurationSprite(other._powerUpsDurationSprite), _scoreBonusSprite(other._scoreBonusSprite),
      _coinBonusSprite(other._coinBonusSprite), _xpBonusSprite(other._xpBonusSprite),
      _rewardsBonusSprite(other._rewardsBonusSprite), _gameplayBonusSprite(other._gameplayBonusSprite),
      _popupTransform(other._popupTransform), _minPopupHeight(other._minPopupHeight),
      _maxPopupHeight(other._maxPopupHeight), _contentTopPadding(other._contentTopPadding),
      _contentBottomPadding(other._contentBottomPadding), _closeButton(other._closeButton) {}

void BonusEffectStatsPopup::Loaded() {
    UI::Core::Popup::Loaded();
    using UI::Core::ViewServices;
    auto bonusEffects = ViewServices::Get<Crew::IBonusEffectService>();
    auto seasonPass = ViewServices::Get<LiveOps::Progression::ISeasonPassService>();
    auto weekend = ViewServices::Get<LiveOps::Events::IBonusXpWeekend>();
    auto gameData = ViewServices::Get<Run::Level::GameData>();
    // The cast gives null when the layout is missing or its transform is not a RectTransform;
    // Showing then makes no rows and FitHeight counts the column as 0 high.
    _contentTransform = _statsLayout ? dynamic_cast<Engine::RectTransform*>(_statsLayout->transform()) : nullptr;

    BonusEffectStats::Sources sources;
    sources.bonusEffects = bonusEffects;
    // The closures capture the services by value because they outlive Loaded: the groups call them
    // at every showing. A missing service gives a neutral figure instead of a failure: no season,
    // an XP multiplier of 1, a weekend bonus of 0.
    sources.currentSeasonId = [seasonPass]() -> std::optional<std::string> {
        return seasonPass ? seasonPass->GetCurrentSeasonId() : std::nullopt;
    };
    sources.seasonBaseXpMultiplier = [seasonPass](const std::string& season) {
        return seasonPass ? seasonPass->GetSeasonBaseXpMultiplier(season) : 1.0f;
    };
    sources.weekendXpBonus = [weekend] { return weekend ? weekend->GetXpBonus() : 0.0f; };
    // The movement data is fetched from the game data at each call, so a value that changes later
    // is picked up; without it both times are 0.
    sources.stumbleTimes = [gameData] {
        const Run::Character::CharacterMovementData* m = gameData ? gameData->characterMovementData() : nullptr;
        return m ? std::pair<float, float>{m->dangerRecoverTime, m->dangerRecoveryTimeReductionCap}
                 : std::pair<float, float>{};
    };
    auto text = [this](const char* key) { return UI::Core::LocalizedText::Of(strings(), key); };
    // The initialisation goes by position, so the order must match the members of Formats:
    // percentage, plusPercentage, plusValue, shieldCoin, reduceStumble, xValue. All six are
    // strings, so two swapped entries would still compile.
    const BonusEffectStats::Formats formats{
        text(K::BonusEffectStatPercentageValueFormat), text(K::BonusEffectStatPlusPercentageValueFormat),
        text(K::BonusEffectStatPlusValueFormat),       text(K::ShieldCoinBonusEffectValueFormat),
        text(K::ReduceStumbleBonusEffectValueFormat),  text(K::BonusEffectStatXValueFormat)};
    _groups = BonusEffectStats::Build(sources, formats);
    if (_closeButton)
        _closePressed = _closeButton->onClick().Subscribe([this] {
            // Closes only while this popup is the current one; otherwise the press would close
            // whichever popup is current in its place.
            if (system().currentPopup() == this) system().CloseCurrentPopup();
        });
}

// The switch has no default, so a compiler that checks enum switches can point out a new Kind.
// Until it gets a case, such a kind shows the gameplay sprite. The reference is to a member and
// lives as long as the popup.
const std::string& BonusEffectStatsPopup::SpriteOf(Kind kind) const {
    switch (kind) {
    case Kind::Score:
        return _scoreBonusSprite;
    case Kind::Coins:
        return _coinBonusSprite;
    case Kind::PowerupDurations:
        return _powerUpsDurationSprite;
    case Kind::Xp:
        return _xpBonusSprite;
    case Kind::Rewards:
        return _rewardsBonusSprite;
    case Kind::Gameplay:
        break;
    }
    return _gameplayBonusSprite;
}

void BonusEffectStatsPopup::Showing() {
    UI::Core::Popup::Showing();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // All four are needed to make a row. If one is missing the popup still opens, with an empty
    // column.
    if (scenes && _contentTransform && _headerElementTemplate && _itemElementTemplate) {
        // Rows evaluates every condition and value here, once per showing, so the figures stay
        // fixed until the popup is shown again.
        for (const BonusEffectStats::Row& row : BonusEffectStats::Rows(_groups)) {
            const std::string title = UI::Core::LocalizedText::Of(strings(), row.key);
            if (row.headline) {
                BonusEffectHeaderElement* headline = scenes->Instantiate(*_headerElementTemplate, _contentTransform);
                // Switched on explicitly, so a template that is kept inactive still gives visible
                // rows.
                headline->sceneObject()->SetActive(true);
                headline->Setup(SpriteOf(row.group), title);
                // The lists only point at the rows; the scene objects are destroyed through the
                // column in Hid.
                _headlines.push_back(headline);
            } else {
                BonusEffectItemElement* item = scenes->Instantiate(*_itemElementTemplate, _contentTransform);
                item->sceneObject()->SetActive(true);
                // Colour and opacity follow the same flag, so a dark row never gets the light
                // opacity.
                item->Setup(title, row.value, row.dark ? _darkItemColor : _lightItemColor,
                            row.dark ? _darkItemOpacity : _lightItemOpacity);
                _items.push_back(item);
            }
        }
    }
    // Also runs when no row was made, so the body shrinks back from the height of an earlier
    // showing.
    FitHeight();
}

// With heights held within 400 and 1000 and paddings of 20 and 30, a column of 300 gives a total
// of 350: the body is 400 high and does not scroll. A column of 950 gives exactly 1000, which
// already counts as scrolling.
void BonusEffectStatsPopup::FitHeight() {
    // Has to come before the height is read, as the rows have only just been added.
    if (_statsLayout) _statsLayout->Align();
    const float column = _contentTransform ? std::max(0.0f, _contentTransform->rect().height) : 0.0f;
    const float total = column + _contentTopPadding + _contentBottomPadding;
    const bool scroll = total >= _maxPopupHeight;
    if (_statsScrollRect) _statsScrollRect->setVertical(scroll);
    if (_scrollShadow) _scrollShadow->sceneObject()->SetActive(scroll);
    // std::clamp requires the minimum not to exceed the maximum, so the designer data must keep
    // _minPopupHeight <= _maxPopupHeight.
    if (_popupTransform)
        _popupTransform->SetSizeWithCurrentAnchors(1, std::clamp(total, _minPopupHeight, _maxPopupHeight));
    // Comes after the resize, so the position is set against the new body height and not the
    // previous one.
    if (_statsScrollRect) _statsScrollRect->setVerticalNormalizedPosition(1.0f);
}

bool BonusEffectStatsPopup::scrolling() const { return _statsScrollRect && _statsScrollRect->vertical(); }

// Empties the lists before the rows go, so headlines() and items() hold no pointers to destroyed
// elements. DestroyChildren takes every child of the column, so the two templates must be kept
// outside it. _groups stays for the next showing.
void BonusEffectStatsPopup::Hid() {
    UI::Core::Popup::Hid();
    _headlines.clear();
    _items.clear();
    // Detached at once, so a showing in this frame starts from an empty column.
    if (_contentTransform) DestroyChildren(*_contentTransform);
}

// Does nothing while FitHeight has the shadow switched off. With a fade distance of 40, content
// scrolled by 10 gives an alpha of 0.25.
void BonusEffectStatsPopup::Update() {
    FadeScrollShadow(_scrollShadow, _contentTransform, _scrollShadowFadeInDistance);
}

// Only pointers to scene parts are mapped. The two colour assets stay shared with the template,
// and _contentTransform needs no mapping because Loaded derives it from the mapped _statsLayout.
void BonusEffectStatsPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _statsLayout = map.Map(_statsLayout);
    _statsScrollRect = map.Map(_statsScrollRect);
    _headerElementTemplate = map.Map(_headerElementTemplate);
    _itemElementTemplate = map.Map(_itemElementTemplate);
    _scrollShadow = map.Map(_scrollShadow);
    _popupTransform = map.Map(_popupTransform);
    _closeButton = map.Map(_closeButton);
}

// Lists the designer fields only; what Loaded and Showing produce stays out of reflection.
void BonusEffectStatsPopup::Reflect(Engine::TypeBuilder<BonusEffectStatsPopup>& t) {
    using P = BonusEffectStatsPopup;
    t.Name("BonusEffectStatsPopup")
        .Base<UI::Core::Popup>()
        .Field("_statsLayout", &P::_statsLayout)
        .Field("_statsScrollRect", &P::_statsScrollRect)
        .Field("_headerElementTemplate", &P::_headerElementTemplate)
        .Field("_itemElementTemplate", &P::_itemElementTemplate)
        .Field("_darkItemColor", &P::_darkItemColor)
        .Field("_darkItemOpacity", &P::_darkItemOpacity)
        .Field("_lightItemColor", &P::_lightItemColor)
        .Field("_lightItemOpacity", &P::_lightItemOpacity)
        .Field("_scrollShadow", &P::_scrollShadow)
        .Field("_scrollShadowFadeInDistance", &P::_scrollShadowFadeInDistance)
        .Field("_powerUpsDurationSprite", &P::_powerUpsDurationSprite)
        .Field("_scoreBonusSprite", &P::_scoreBonusSprite)
        .Field("_coinBonusSprite", &P::_coinBonusSprite)
        .Field("_xpBonusSprite", &P::_xpBonusSprite)
        .Field("_rewardsBonusSprite", &P::_rewardsBonusSprite)
        .Field("_gameplayBonusSprite", &P::_gameplayBonusSprite)
        .Field("_popupTransform", &P::_popupTransform)
        .Field("_minPopupHeight", &P::_minPopupHeight)
        .Field("_maxPopupHeight", &P::_maxPopupHeight)
        .Field("_contentTopPadding", &P::_contentTopPadding)
        .Field("_contentBottomPadding", &P::_contentBottomPadding)
        .Field("_closeButton", &P::_closeButton);
}

} // namespace Vellgate::Debug
