/*
 * Paints one weekday's gift card and turns its clicks into claims or a locked notice. Init must
 * come first, since it sets the day, the gift system and the texts that the other methods read.
 * CurrentLook asks the system for today's index and the claimed flag, Look::Of turns them into a
 * full set of display choices, and SetupCard applies these to the parts that are assigned. A paid
 * claim runs SetupCard and SetGlowEffect again, so the card follows the system's state and keeps
 * no claim state of its own.
 */
#include "liveops/views/dailies/DailyGiftCard.h"

#include "economy/Loot.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "localization/IStrings.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/ColorData.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/IBriefPoster.h"

#include <string>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
struct CardProviders {
    Engine::Provider<UI::Menu::IBriefPoster> briefPoster;
    Engine::Provider<UI::Core::ColorData> colorData;
};
CardProviders& TheCardProviders() {
    static CardProviders providers;
    return providers;
}
template <class T>
std::shared_ptr<T> ResolvedForCard(const Engine::Provider<T>& provider) {
    // Null for an unset provider; the card then goes without palette colours or without the
    // notice.
    return provider ? provider() : nullptr;
}
void ShowPart(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// Depends on its three arguments alone. An unclaimed day is exactly one of today's, missed or
// locked: with today at 2, day 0 is missed, day 2 is today's and day 4 is locked. A claimed day is
// none of these, even when it lies ahead.
DailyGiftCard::Look DailyGiftCard::Look::Of(int day, int today, bool claimed) {
    Look look;
    look.claimed = claimed;
    look.todayClaimable = day == today && !claimed;
    look.missedClaimable = day < today && !claimed;
    look.locked = day > today && !claimed;
    const bool sunday = day == SundayDayIndex;
    if (look.todayClaimable) {
        look.rays = Accent::Lemon;
        look.raysOpacity = 0.05f;
        look.glitch = Accent::Clover;
        look.glitchOpacity = 0.5f;
    }
    // Today's claim outranks the Sunday colours, so an unclaimed Sunday gets the Ad set on its own
    // day.
    look.baseColors = look.todayClaimable ? ColorSet::Ad : sunday ? ColorSet::Selected : ColorSet::Regular;
    // A missed day takes the Ad set for its volume only; its base keeps the ordinary colours.
    look.volumeColors = look.todayClaimable || look.missedClaimable ? ColorSet::Ad
                        : sunday                                    ? ColorSet::Selected
                                                                    : ColorSet::Regular;
    // Today's claimable card gets a fill as well, but it does not show because beltShown is false
    // for it.
    look.beltFill = look.missedClaimable ? BeltColor::Apple : sunday ? BeltColor::Sky : BeltColor::Royal;
    look.checkmarkShown = claimed;
    look.lockShown = look.locked;
    look.adIconShown = look.missedClaimable;
    look.claimTextShown = look.todayClaimable;
    look.beltShown = !look.todayClaimable;
    look.buttonInteractable = look.todayClaimable || look.missedClaimable;
    look.lockedButtonShown = look.locked;
    return look;
}

// Copies the designer's fields only. Day, gift system, strings and click subscriptions are left
// out, so a copy needs its own Init and does not share the source's subscriptions. A new designer
// field has to be added here and in Reflect, and in OnCloned if it points into the cloned
// hierarchy.
DailyGiftCard::DailyGiftCard(const DailyGiftCard& other)
    : Engine::Behaviour(other), _baseColors(other._baseColors), _volume(other._volume), _glitch(other._glitch),
      _rays(other._rays), _belt(other._belt), _beltFill(other._beltFill), _dailyGiftIcon(other._dailyGiftIcon),
      _lockIcon(other._lockIcon), _checkmarkIcon(other._checkmarkIcon), _adIcon(other._adIcon),
      _overlay(other._overlay), _dayHeader(other._dayHeader), _dailyGiftValueText(other._dailyGiftValueText),
      _claimText(other._claimText), _clover(other._clover), _indigo(other._indigo), _lemon(other._lemon),
      _sky(other._sky), _white(other._white), _regularColors(other._regularColors), _adColors(other._adColors),
      _selectedColors(other._selectedColors), _glowEffect(other._glowEffect), _button(other._button),
      _lockedButton(other._lockedButton) {}

void DailyGiftCard::InitializeType(Engine::Provider<UI::Menu::IBriefPoster> briefPoster,
                                   Engine::Provider<UI::Core::ColorData> colorData) {
    TheCardProviders() = {std::move(briefPoster), std::move(colorData)};
}

void DailyGiftCard::ResetTypeForTests() { TheCardProviders() = {}; }

void DailyGiftCard::Init(int dayIndex, Progression::IDailyGiftSystem* dailyGiftSystem,
                         const Localization::IStrings* strings) {
    // Checked before anything is stored, so a rejected call leaves the card as it was. The range
    // also guards the DayHeaderKeys lookup below.
    if (dayIndex < 0 || dayIndex > SundayDayIndex)
        throw Engine::ArgumentOutOfRangeError("dayIndex", "A day index is a weekday from 0 (Monday) to 6 (Sunday).");
    _dayIndex = dayIndex;
    _dailyGiftSystem = dailyGiftSystem;
    _strings = strings;
    const char* key = DayHeaderKeys[dayIndex];
    // Without strings, or when the key has no text, the key itself is displayed.
    _localizedDay = strings ? strings->Get(key).value_or(key) : std::string(key);
    if (_dayHeader) _dayHeader->setText(_localizedDay);
    // The active() test lets Init run again without a second subscription, which would send two
    // claims per click. The callback reads _dayIndex when clicked, so a later Init with another
    // day still works.
    if (_button && !_clicked.active()) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
    if (_lockedButton && !_lockedClicked.active())
        _lockedClicked = _lockedButton->onClick().Subscribe([this] { OnClickedLocked(); });
}

DailyGiftCard::Look DailyGiftCard::CurrentLook() const {
    // Without a system, today is set one day before this card, which makes it locked: day 0
    // compares 0 > -1.
    if (!_dailyGiftSystem) return Look::Of(_dayIndex, _dayIndex - 1, false);
    return Look::Of(_dayIndex, _dailyGiftSystem->GetTodayIndex(), _dailyGiftSystem->IsGiftClaimed(_dayIndex));
}

const UI::Presentation::CardModuleColors& DailyGiftCard::ColorsOf(ColorSet set) const {
    switch (set) {
    case ColorSet::Ad:
        return _adColors;
    case ColorSet::Selected:
        return _selectedColors;
    case ColorSet::Regular:
        break;
    }
    // Regular arrives here through its break, and so would a value outside the enum.
    return _regularColors;
}

UI::Core::ColorAsset* DailyGiftCard::AccentOf(Accent accent) const {
    switch (accent) {
    case Accent::Lemon:
        return _lemon;
    case Accent::White:
        return _white;
    case Accent::Clover:
        return _clover;
    case Accent::Indigo:
        return _indigo;
    }
    return _white;
}

// Can be repeated at any time: each part is set from the fresh look and not toggled. The glow is
// separate and needs its own SetGlowEffect call.
void DailyGiftCard::SetupCard() {
    _look = CurrentLook();
    const Economy::Loot* gift = _dailyGiftSystem ? _dailyGiftSystem->GetGiftAt(_dayIndex) : nullptr;
    // With no gift the icon keeps its former sprite, while the amount below is cleared.
    if (_dailyGiftIcon && gift) _dailyGiftIcon->setSprite(gift->icon());
    if (_rays) _rays->Set(AccentOf(_look.rays), _look.raysOpacity);
    if (_glitch) _glitch->Set(AccentOf(_look.glitch), _look.glitchOpacity);
    if (_dailyGiftValueText) _dailyGiftValueText->setText(gift ? std::to_string(gift->amount()) : std::string());
    ShowPart(_checkmarkIcon, _look.checkmarkShown);
    // The overlay has no flag of its own; it follows the checkmark and covers claimed days.
    ShowPart(_overlay, _look.checkmarkShown);
    ShowPart(_lockIcon, _look.lockShown);
    ShowPart(_adIcon, _look.adIconShown);
    ShowPart(_claimText, _look.claimTextShown);
    ShowPart(_belt, _look.beltShown);
    if (_baseColors) {
        const auto& set = ColorsOf(_look.baseColors);
        _baseColors->Set(set.baseBottom, set.baseTop, 1.0f, 1.0f);
    }
    if (_volume) _volume->Set(ColorsOf(_look.volumeColors).volume, 1.0f);
    if (_beltFill) {
        const std::shared_ptr<UI::Core::ColorData> palette = ResolvedForCard(TheCardProviders().colorData);
        // Sky comes from the card's own colour asset, Apple and Royal from the shared palette.
        // When the source is absent, the belt keeps the colour it had.
        if (_look.beltFill == BeltColor::Sky) {
            if (_sky) _beltFill->setColor(_sky->value());
        } else if (palette) {
            _beltFill->setColor(_look.beltFill == BeltColor::Apple ? palette->apple : palette->royal);
        }
    }
    if (_button) _button->setInteractable(_look.buttonInteractable);
    // The locked button is shown or hidden as a whole object, unlike _button, which stays in place
    // and only stops reacting. On a locked day it is this one that takes the click.
    if (_lockedButton) ShowPart(_lockedButton->sceneObject(), _look.lockedButtonShown);
}

// Works from a newly computed look, not the stored _look, so it does not depend on SetupCard
// having run.
void DailyGiftCard::SetGlowEffect() { SetGlowEffect(CurrentLook().todayClaimable); }

void DailyGiftCard::SetGlowEffect(bool active) {
    // Recorded even when no glow effect is assigned.
    _glowing = active;
    if (!_glowEffect) return;
    if (active) _glowEffect->StartGlow();
    else _glowEffect->StopGlow();
}

void DailyGiftCard::OnClicked() {
    if (!_dailyGiftSystem) return;
    // The claim may answer later (after a video); the card may be gone by then.
    Engine::Handle<DailyGiftCard> self = this;
    _dailyGiftSystem->TryClaimDailyGift(_dayIndex, [self](const Economy::Loot* paid) {
        // Null loot leaves the card unchanged. Otherwise both calls below query the system again,
        // so the checkmark appears only if the system already counts the day as claimed when it
        // answers.
        if (!paid || !self) return;
        self->SetupCard();
        self->SetGlowEffect();
    });
}

void DailyGiftCard::OnClickedLocked() {
    const std::shared_ptr<UI::Menu::IBriefPoster> poster = ResolvedForCard(TheCardProviders().briefPoster);
    if (!poster) return;
    const char* key = "DailyGiftLockedTooltip";
    // Falls back to the key like the day header. The text is a format whose argument is the
    // localized day stored by Init.
    const std::string format = _strings ? _strings->Get(key).value_or(key) : std::string(key);
    const Engine::Vector3 at = transform() ? transform()->position() : Engine::Vector3(0.0f);
    // The number is derived from the card's address, so repeated clicks on one card pass the same
    // value. The notice is placed at the card's x and y, or at the origin without a transform.
    poster->ShowBrief(Engine::Format(format, _localizedDay), static_cast<int>(std::hash<const void*>{}(this)),
                      Engine::Vector2(at.x, at.y), LockedBriefSize);
}

// Redirects the references to scene parts, so a cloned card does not repaint its source. The
// colour assets and colour sets are not mapped; the clone goes on using the same assets.
void DailyGiftCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _baseColors = map.Map(_baseColors);
    _volume = map.Map(_volume);
    _glitch = map.Map(_glitch);
    _rays = map.Map(_rays);
    _belt = map.Map(_belt);
    _beltFill = map.Map(_beltFill);
    _dailyGiftIcon = map.Map(_dailyGiftIcon);
    _lockIcon = map.Map(_lockIcon);
    _checkmarkIcon = map.Map(_checkmarkIcon);
    _adIcon = map.Map(_adIcon);
    _overlay = map.Map(_overlay);
    _dayHeader = map.Map(_dayHeader);
    _dailyGiftValueText = map.Map(_dailyGiftValueText);
    _claimText = map.Map(_claimText);
    _glowEffect = map.Map(_glowEffect);
    _button = map.Map(_button);
    _lockedButton = map.Map(_lockedButton);
}

void DailyGiftCard::Reflect(Engine::TypeBuilder<DailyGiftCard>& t) {
    // Lists the same designer fields as the copy constructor; the runtime state set by Init is not
    // reflected.
    t.Name("DailyGiftCard")
        .Base<Engine::Behaviour>()
        .Field("_baseColors", &DailyGiftCard::_baseColors)
        .Field("_volume", &DailyGiftCard::_volume)
        .Field("_glitch", &DailyGiftCard::_glitch)
        .Field("_rays", &DailyGiftCard::_rays)
        .Field("_belt", &DailyGiftCard::_belt)
        .Field("_beltFill", &DailyGiftCard::_beltFill)
        .Field("_dailyGiftIcon", &DailyGiftCard::_dailyGiftIcon)
        .Field("_lockIcon", &DailyGiftCard::_lockIcon)
        .Field("_checkmarkIcon", &DailyGiftCard::_checkmarkIcon)
        .Field("_adIcon", &DailyGiftCard::_adIcon)
        .Field("_overlay", &DailyGiftCard::_overlay)
        .Field("_dayHeader", &DailyGiftCard::_dayHeader)
        .Field("_dailyGiftValueText", &DailyGiftCard::_dailyGiftValueText)
        .Field("_claimText", &DailyGiftCard::_claimText)
        .Field("_clover", &DailyGiftCard::_clover)
        .Field("_indigo", &DailyGiftCard::_indigo)
        .Field("_lemon", &DailyGiftCard::_lemon)
        .Field("_sky", &DailyGiftCard::_sky)
        .Field("_white", &DailyGiftCard::_white)
        .Field("_regularColors", &DailyGiftCard::_regularColors)
        .Field("_adColors", &DailyGiftCard::_adColors)
        .Field("_selectedColors", &DailyGiftCard::_selectedColors)
        .Field("_glowEffect", &DailyGiftCard::_glowEffect)
        .Field("_button", &DailyGiftCard::_button)
        .Field("_lockedButton", &DailyGiftCard::_lockedButton)
        .Method("InitializeType", &DailyGiftCard::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
