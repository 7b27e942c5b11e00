/*
 * Shows one premium reward of a season pass row and lets the player claim it. Init binds the
 * reward, builds its icons and tooltip and connects the buttons, while UpdateVisuals reads the
 * reward's current status and switches between the normal, locked, claimed and claimable looks.
 * Init does not call UpdateVisuals, so the owner has to do so after binding and after a status
 * change. The loot's parameter type decides in each step which layout, amount text and tooltip
 * apply, so a new kind of loot has to be considered in all of them. A claim goes through the
 * season pass service first and reaches the owner's callback only if the service accepts it.
 */
#include "liveops/views/SeasonPassPremiumRewardCell.h"

#include "core/timing/Timer.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/VaultLootParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassRewardLook.h"
#include "localization/IStrings.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/SetTextTooltipText.h"

#include <string>
#include <utility>

namespace Vellgate::LiveOps::Views {

using Status = Progression::SeasonPassReward::RewardStatus;

namespace {
// Null both for another kind of loot and for loot without parameters, so such loot falls through
// to the plain single reward branches.
template <class T>
const T* KindOf(const Economy::Loot& loot) {
    return dynamic_cast<const T*>(loot.parameters());
}
std::string NameOf(const Economy::Loot& loot) { return loot.parameters() ? loot.parameters()->GetName(false) : ""; }
} // namespace

// The bound reward, service, callback, click subscriptions and built pack icons are left out, so a
// copy starts unbound and needs its own Init. A new designer field has to be added to this list,
// or copies lose its value.
SeasonPassPremiumRewardCell::SeasonPassPremiumRewardCell(const SeasonPassPremiumRewardCell& other)
    : Engine::Behaviour(other), _singleRewardIcon(other._singleRewardIcon), _amountLabel(other._amountLabel),
      _singleRewardLayout(other._singleRewardLayout), _defaultRewardSpacing(other._defaultRewardSpacing),
      _timerRewardSpacing(other._timerRewardSpacing), _timerRewardClaimSpacing(other._timerRewardClaimSpacing),
      _timerContainer(other._timerContainer), _timeAmountLabel(other._timeAmountLabel),
      _timerBackgroundColorSetter(other._timerBackgroundColorSetter),
      _normalTimerBackgroundColor(other._normalTimerBackgroundColor),
      _claimableTimerBackgroundColor(other._claimableTimerBackgroundColor),
      _normalTimerBackgroundAlpha(other._normalTimerBackgroundAlpha),
      _claimableTimerBackgroundAlpha(other._claimableTimerBackgroundAlpha),
      _multiRewardLayout(other._multiRewardLayout), _multiRewardBaseLarge(other._multiRewardBaseLarge),
      _multiRewardBaseSmall(other._multiRewardBaseSmall), _2RewardSpacing(other._2RewardSpacing),
      _3RewardSpacing(other._3RewardSpacing), _outfitRewardContainer(other._outfitRewardContainer),
      _outfitRewardIcon(other._outfitRewardIcon), _normalState(other._normalState),
      _claimStateButton(other._claimStateButton), _lockIcon(other._lockIcon),
      _completedOverlay(other._completedOverlay), _claimLabel(other._claimLabel), _sparkles(other._sparkles),
      _pixelGlitter(other._pixelGlitter), _rewardButton(other._rewardButton), _tooltip(other._tooltip),
      _tooltipTextProvider(other._tooltipTextProvider), _listTooltip(other._listTooltip),
      _iconOverrides(other._iconOverrides), _singleRewardTooltipStringKey(other._singleRewardTooltipStringKey),
      _powerupTooltipFormatStringKey(other._powerupTooltipFormatStringKey),
      _powerupTooltipLineBreakFormatStringKey(other._powerupTooltipLineBreakFormatStringKey),
      _vaultTooltipFormatStringKey(other._vaultTooltipFormatStringKey) {}

// The service may be null, in which case claim clicks do nothing, and so may the strings, in which
// case texts show their keys.
void SeasonPassPremiumRewardCell::Init(const Progression::SeasonPassReward& reward,
                                       Progression::ISeasonPassService* service, OnClaimed onClaimed,
                                       const Localization::IStrings* strings) {
    _reward = reward;
    _seasonPassService = service;
    _onClaimed = std::move(onClaimed);
    _strings = strings;
    // Subscribed once per cell; without the active() check a repeated Init would replace a working
    // subscription for no gain. The handler reads the members at click time, so it uses the latest
    // reward and service.
    if (!_claimClicked.active() && _claimStateButton && _claimStateButton->_button)
        _claimClicked = _claimStateButton->_button->onClick().Subscribe([this] { OnClaimClicked(); });
    if (!_rewardClicked.active() && _rewardButton)
        _rewardClicked = _rewardButton->onClick().Subscribe([this] { TryToggleTooltip(); });
    SetRewardSprites();
    SetTooltipText();
}

// Falls back to the key itself when there is no string table or no entry, so a missing translation
// stays visible on screen.
std::string SeasonPassPremiumRewardCell::Text(const Localization::StringIDKey& key) const {
    return _strings ? _strings->Get(key.key()).value_or(key.key()) : key.key();
}

// Leaves one of the three reward layouts active at most. Passing null hides them all, because null
// never equals an existing part.
void SeasonPassPremiumRewardCell::ShowOnly(Engine::SceneObject* shown) {
    Engine::SceneObject* single = _singleRewardLayout ? _singleRewardLayout->sceneObject() : nullptr;
    Engine::SceneObject* multi = _multiRewardLayout ? _multiRewardLayout->sceneObject() : nullptr;
    for (Engine::SceneObject* part : {single, multi, _outfitRewardContainer})
        if (part) part->SetActive(part == shown);
}

// Safe to repeat, as everything is derived anew from the reward's status. Claimed, for example,
// shows the normal state under the completed overlay with the claim button hidden, while Claimable
// hides the normal state and shows the glowing button and claim label. PremiumNotUnlocked shows
// the normal state with the lock.
void SeasonPassPremiumRewardCell::UpdateVisuals() {
    if (!_reward) return;
    // Ends a glitter left from an earlier state; a new one has to be requested through
    // PlayPixelGlitter.
    if (_pixelGlitter && _pixelGlitter->isPlaying()) _pixelGlitter->Stop();
    SetupNormalState();
    const Status status = _reward->isClaimable();
    SetLocked(status == Status::PremiumNotUnlocked);
    SetClaimed(status == Status::Claimed);
    if (_normalState) _normalState->SetActive(status != Status::Claimable);
    if (_claimLabel) _claimLabel->SetActive(status == Status::Claimable);
    if (_claimStateButton) {
        _claimStateButton->sceneObject()->SetActive(status == Status::Claimable);
        if (status == Status::Claimable) _claimStateButton->StartGlow();
        else _claimStateButton->StopGlow();
    }
}

// Sparkles run for an unclaimed reward, even a locked one, and stop for a claimed reward or an
// unbound cell.
void SeasonPassPremiumRewardCell::OnEnable() {
    Engine::Behaviour::OnEnable();
    if (_sparkles) {
        if (_reward && _reward->isClaimable() != Status::Claimed) _sparkles->Play();
        else _sparkles->Stop();
    }
    // A pack bound while the cell was hidden is laid out once it shows.
    if (_multiRewardLayout && !_multiRewardInstance.empty()) _multiRewardLayout->Align();
}

// Picks the layout by loot kind: a pack gets one icon per content, an outfit its own container or
// the single icon, and the rest the single icon.
void SeasonPassPremiumRewardCell::SetRewardSprites() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // The old pack icons go before the check for a reward, so none survive into the new binding.
    // Without an active scene manager the list is merely emptied.
    for (auto it = _multiRewardInstance.rbegin(); it != _multiRewardInstance.rend(); ++it)
        if (scenes && *it) scenes->Destroy((*it)->sceneObject());
    _multiRewardInstance.clear();
    if (!_reward) return;
    const Economy::Loot& loot = _reward->loot();
    if (const auto* pack = KindOf<Economy::LootPackParameter>(loot)) {
        // Two contents use the large template with _2RewardSpacing; three or more use the small
        // one with _3RewardSpacing.
        const bool large = pack->containedLoot().size() < 3;
        Engine::Image* base = large ? _multiRewardBaseLarge : _multiRewardBaseSmall;
        if (_multiRewardLayout) {
            _multiRewardLayout->setSpacing(large ? _2RewardSpacing : _3RewardSpacing);
            for (const Economy::Loot& contained : pack->containedLoot()) {
                // Without a scene manager or template no icon is made, yet the pack layout is
                // still the one shown.
                if (!scenes || !base) break;
                Engine::SceneObject* copy = scenes->Instantiate(*base->sceneObject(), _multiRewardLayout->transform());
                // Activated explicitly so that the icon shows even when its template is kept
                // inactive.
                copy->SetActive(true);
                auto* image = copy->GetComponent<Engine::Image>();
                if (!image) continue;
                image->setSprite(SeasonPassRewardLook::BigIconOf(contained.parameters()));
                _multiRewardInstance.push_back(image);
            }
            // Skipped while the cell is hidden; OnEnable does the alignment then, which is why it
            // checks for existing pack icons.
            if (sceneObject()->activeInHierarchy()) _multiRewardLayout->Align();
        }
        ShowOnly(_multiRewardLayout ? _multiRewardLayout->sceneObject() : nullptr);
        return;
    }
    if (const auto* outfit = KindOf<Economy::SeasonOutfitLootParameters>(loot)) {
        // An outfit can stand for different loot depending on the status, so the status at binding
        // time decides the picture. SetupNormalState makes the same choice for the amount text.
        const Economy::Loot& shown = SeasonPassRewardLook::OutfitLootToShow(*outfit, _reward->isClaimable());
        const std::string icon = SeasonPassRewardLook::BigIconOf(shown.parameters());
        // Compares addresses, not contents: the container with the outfit art is used only if the
        // very main loot object was returned. This relies on OutfitLootToShow returning a
        // reference to it and on both names here being references.
        if (&shown == &outfit->mainLoot()) {
            if (_outfitRewardIcon) _outfitRewardIcon->setSprite(icon);
            ShowOnly(_outfitRewardContainer);
        } else {
            if (_singleRewardIcon) _singleRewardIcon->setSprite(icon);
            ShowOnly(_singleRewardLayout ? _singleRewardLayout->sceneObject() : nullptr);
        }
        return;
    }
    if (_singleRewardIcon) {
        // A designer override wins over the loot's own big icon. Packs and outfits have returned
        // already and do not consult the overrides.
        const auto overridden = _iconOverrides.GetIconOverride(loot.parameters());
        _singleRewardIcon->setSprite(overridden ? *overridden : SeasonPassRewardLook::BigIconOf(loot.parameters()));
    }
    ShowOnly(_singleRewardLayout ? _singleRewardLayout->sceneObject() : nullptr);
}

// Sets the amount or time text, the spacing and the timer colours for the single reward layout.
// Each branch sets both visibility flags, so nothing from a previously bound kind stays on screen.
void SeasonPassPremiumRewardCell::SetupNormalState() {
    if (!_reward) return;
    const Economy::Loot& loot = _reward->loot();
    const bool claimable = _reward->isClaimable() == Status::Claimable;
    auto amountShown = [this](bool shown) {
        if (_amountLabel) _amountLabel->sceneObject()->SetActive(shown);
    };
    auto timerShown = [this](bool shown) {
        if (_timerContainer) _timerContainer->SetActive(shown);
    };
    auto spacing = [this](int value) {
        if (_singleRewardLayout) _singleRewardLayout->setSpacing(static_cast<float>(value));
    };
    if (KindOf<Economy::InfinitePowerupLootParameter>(loot)) {
        // The amount is shown as hours: 2 becomes "2h" in the timer, and the plain amount label is
        // hidden.
        if (_timeAmountLabel) _timeAmountLabel->setText(std::to_string(loot.amount()) + "h");
        // The timer has separate spacing, colour and opacity for the claimable look, so this has
        // to run again whenever the status changes.
        spacing(claimable ? _timerRewardClaimSpacing : _timerRewardSpacing);
        if (_timerBackgroundColorSetter) {
            _timerBackgroundColorSetter->setColor(claimable ? _claimableTimerBackgroundColor
                                                            : _normalTimerBackgroundColor);
            _timerBackgroundColorSetter->setOpacity(claimable ? _claimableTimerBackgroundAlpha
                                                              : _normalTimerBackgroundAlpha);
        }
        amountShown(false);
        timerShown(true);
    } else if (KindOf<Economy::LootPackParameter>(loot)) {
        // The spacing is not touched here, since a pack uses the multi reward layout, whose
        // spacing SetRewardSprites has set.
        if (_timeAmountLabel) _timeAmountLabel->setText(std::string());
        amountShown(false);
        timerShown(false);
    } else if (const auto* outfit = KindOf<Economy::SeasonOutfitLootParameters>(loot)) {
        const Economy::Loot& shown = SeasonPassRewardLook::OutfitLootToShow(*outfit, _reward->isClaimable());
        // A skin unlock shows the fixed outfit text because a count would say nothing; other loot
        // standing in for the outfit shows its amount, such as "50".
        if (_amountLabel)
            _amountLabel->setText(KindOf<Economy::SkinUnlockLootParameters>(shown) ? std::string(OutfitText)
                                                                                   : std::to_string(shown.amount()));
        spacing(_defaultRewardSpacing);
        amountShown(true);
        timerShown(false);
    } else {
        if (_amountLabel) _amountLabel->setText(std::to_string(loot.amount()));
        spacing(_defaultRewardSpacing);
        // A vault's amount is written to the label but kept hidden.
        amountShown(!KindOf<Economy::VaultLootParameters>(loot));
        timerShown(false);
    }
    // Comes last because the texts, the spacing and the active parts set above all affect the
    // layout.
    if (_singleRewardLayout) _singleRewardLayout->Align();
}

// Fills either one text or a list of rows. Vaults and packs give rows and leave the text empty;
// the other kinds give a text and no rows. TryToggleTooltip has to split the kinds in the same
// way, or it would open a bubble that was not filled.
void SeasonPassPremiumRewardCell::SetTooltipText() {
    if (_tooltipTextSet || !_reward) return;
    const Economy::Loot& loot = _reward->loot();
    std::string text;
    std::vector<UI::Menu::ToolTipSpeechBubbleList::Row> rows;
    if (KindOf<Economy::InfinitePowerupLootParameter>(loot)) {
        text = Engine::Format(Text(_powerupTooltipFormatStringKey), NameOf(loot), loot.amount());
    } else if (KindOf<Economy::VaultLootParameters>(loot)) {
        // A lone vault still uses the list bubble, with a single row made of its big icon and its
        // name.
        rows.push_back({SeasonPassRewardLook::BigIconOf(loot.parameters()),
                        Engine::Format(Text(_vaultTooltipFormatStringKey), NameOf(loot))});
    } else if (const auto* pack = KindOf<Economy::LootPackParameter>(loot)) {
        // One row per content, in pack order. The argument order differs by kind: powerups pass
        // name then amount, while the multiplier and plain rows pass amount then name. A format
        // string therefore cannot be moved from one kind to another without checking its
        // placeholders.
        for (const Economy::Loot& contained : pack->containedLoot()) {
            std::string row;
            if (KindOf<Economy::SeasonPassXpMultiplierLootParameters>(contained))
                row = Engine::Format(PercentRowFormat, contained.amount(), NameOf(contained));
            else if (KindOf<Economy::InfinitePowerupLootParameter>(contained))
                row = Engine::Format(Text(_powerupTooltipLineBreakFormatStringKey), NameOf(contained),
                                     contained.amount());
            else if (KindOf<Economy::VaultLootParameters>(contained))
                row = Engine::Format(Text(_vaultTooltipFormatStringKey), NameOf(contained));
            else row = Engine::Format(AmountRowFormat, contained.amount(), NameOf(contained));
            // Rows in a pack use the loot's ordinary icon, not the big one, and an empty icon name
            // when the loot has no parameters.
            rows.push_back({contained.parameters() ? contained.parameters()->icon() : std::string(), std::move(row)});
        }
    } else {
        text = Text(_singleRewardTooltipStringKey);
    }
    // Copies are kept before both locals are moved into the tooltip components below; swapping the
    // order would store empty values.
    _tooltipText = text;
    _tooltipRows = rows;
    if (_listTooltip && !rows.empty()) _listTooltip->SetRows(std::move(rows));
    if (_tooltipTextProvider) _tooltipTextProvider->SetText(std::move(text));
    _tooltipTextSet = true;
}

// Opens the tooltip only while the reward can be neither claimed nor has been claimed; in those
// two states a tap on the reward is ignored.
void SeasonPassPremiumRewardCell::TryToggleTooltip() {
    if (!_reward) return;
    const Status status = _reward->isClaimable();
    if (status == Status::Claimed || status == Status::Claimable) return;
    const Economy::Loot& loot = _reward->loot();
    // A list kind without a list bubble shows nothing; it does not fall back to the text bubble,
    // whose text would be empty.
    const bool list = KindOf<Economy::VaultLootParameters>(loot) || KindOf<Economy::LootPackParameter>(loot);
    if (list && _listTooltip) _listTooltip->ToggleToolTip();
    else if (!list && _tooltip) _tooltip->ToggleToolTip();
}

// The service call comes first, and a refusal ends the click without telling the owner. The cell
// does not redraw itself here, so the claimed look appears with the next UpdateVisuals.
void SeasonPassPremiumRewardCell::OnClaimClicked() {
    if (!_reward || !_seasonPassService) return;
    if (!_seasonPassService->TryClaimReward(*_reward)) return;
    // The start rectangle is the single reward icon's for all kinds of loot, and null when the
    // cell has no such icon, so the receiver has to accept null.
    if (_onClaimed)
        _onClaimed(_reward->loot(),
                   _singleRewardIcon ? Engine::RectTransform::Of(_singleRewardIcon->sceneObject()) : nullptr);
}

// Started a frame later because UpdateVisuals stops a playing glitter; a refresh later in the same
// frame then cannot cut it off.
void SeasonPassPremiumRewardCell::PlayPixelGlitter() {
    Engine::ParticleSystem* glitter = _pixelGlitter;
    if (glitter) Core::Timing::Timer::ExecuteNextFrame([glitter] { glitter->Play(); });
}

void SeasonPassPremiumRewardCell::SetLocked(bool active) {
    if (_lockIcon) _lockIcon->SetActive(active);
}

void SeasonPassPremiumRewardCell::SetClaimed(bool isClaimed) {
    if (_completedOverlay) _completedOverlay->SetActive(isClaimed);
}

// Points the copied members at the clone's own parts; without this a copy would drive the
// template's labels and buttons. Spacings, opacities, string keys, icon overrides and the two
// colour assets are not remapped and stay as copied. A new pointer to a part of the cell has to be
// added here as well as to the copy constructor.
void SeasonPassPremiumRewardCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _singleRewardIcon = map.Map(_singleRewardIcon);
    _amountLabel = map.Map(_amountLabel);
    _singleRewardLayout = map.Map(_singleRewardLayout);
    _timerContainer = map.Map(_timerContainer);
    _timeAmountLabel = map.Map(_timeAmountLabel);
    _timerBackgroundColorSetter = map.Map(_timerBackgroundColorSetter);
    _multiRewardLayout = map.Map(_multiRewardLayout);
    _multiRewardBaseLarge = map.Map(_multiRewardBaseLarge);
    _multiRewardBaseSmall = map.Map(_multiRewardBaseSmall);
    _outfitRewardContainer = map.Map(_outfitRewardContainer);
    _outfitRewardIcon = map.Map(_outfitRewardIcon);
    _normalState = map.Map(_normalState);
    _claimStateButton = map.Map(_claimStateButton);
    _lockIcon = map.Map(_lockIcon);
    _completedOverlay = map.Map(_completedOverlay);
    _claimLabel = map.Map(_claimLabel);
    _sparkles = map.Map(_sparkles);
    _pixelGlitter = map.Map(_pixelGlitter);
    _rewardButton = map.Map(_rewardButton);
    _tooltip = map.Map(_tooltip);
    _tooltipTextProvider = map.Map(_tooltipTextProvider);
    _listTooltip = map.Map(_listTooltip);
}

// Registers the designer fields only; the bound reward, the built icons and the tooltip state are
// run-time data. A field missing here is not known to reflection.
void SeasonPassPremiumRewardCell::Reflect(Engine::TypeBuilder<SeasonPassPremiumRewardCell>& t) {
    using C = SeasonPassPremiumRewardCell;
    t.Name("SeasonPassPremiumRewardCell")
        .Base<Engine::Behaviour>()
        .Field("_singleRewardIcon", &C::_singleRewardIcon)
        .Field("_amountLabel", &C::_amountLabel)
        .Field("_singleRewardLayout", &C::_singleRewardLayout)
        .Field("_defaultRewardSpacing", &C::_defaultRewardSpacing)
        .Field("_timerRewardSpacing", &C::_timerRewardSpacing)
        .Field("_timerRewardClaimSpacing", &C::_timerRewardClaimSpacing)
        .Field("_timerContainer", &C::_timerContainer)
        .Field("_timeAmountLabel", &C::_timeAmountLabel)
        .Field("_timerBackgroundColorSetter", &C::_timerBackgroundColorSetter)
        .Field("_normalTimerBackgroundColor", &C::_normalTimerBackgroundColor)
        .Field("_claimableTimerBackgroundColor", &C::_claimableTimerBackgroundColor)
        .Field("_normalTimerBackgroundAlpha", &C::_normalTimerBackgroundAlpha)
        .Field("_claimableTimerBackgroundAlpha", &C::_claimableTimerBackgroundAlpha)
        .Field("_multiRewardLayout", &C::_multiRewardLayout)
        .Field("_multiRewardBaseLarge", &C::_multiRewardBaseLarge)
        .Field("_multiRewardBaseSmall", &C::_multiRewardBaseSmall)
        .Field("_2RewardSpacing", &C::_2RewardSpacing)
        .Field("_3RewardSpacing", &C::_3RewardSpacing)
        .Field("_outfitRewardContainer", &C::_outfitRewardContainer)
        .Field("_outfitRewardIcon", &C::_outfitRewardIcon)
        .Field("_normalState", &C::_normalState)
        .Field("_claimStateButton", &C::_claimStateButton)
        .Field("_lockIcon", &C::_lockIcon)
        .Field("_completedOverlay", &C::_completedOverlay)
        .Field("_claimLabel", &C::_claimLabel)
        .Field("_sparkles", &C::_sparkles)
        .Field("_pixelGlitter", &C::_pixelGlitter)
        .Field("_rewardButton", &C::_rewardButton)
        .Field("_tooltip", &C::_tooltip)
        .Field("_tooltipTextProvider", &C::_tooltipTextProvider)
        .Field("_listTooltip", &C::_listTooltip)
        .Field("_iconOverrides", &C::_iconOverrides)
        .Field("_singleRewardTooltipStringKey", &C::_singleRewardTooltipStringKey)
        .Field("_powerupTooltipFormatStringKey", &C::_powerupTooltipFormatStringKey)
        .Field("_powerupTooltipLineBreakFormatStringKey", &C::_powerupTooltipLineBreakFormatStringKey)
        .Field("_vaultTooltipFormatStringKey", &C::_vaultTooltipFormatStringKey);
}

} // namespace Vellgate::LiveOps::Views
