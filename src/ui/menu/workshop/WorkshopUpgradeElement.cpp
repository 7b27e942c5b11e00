/*
 * Draws one selectable card from a content provider's state and passes its clicks back to that
 * provider. Initialize has to come first: without a provider, Refresh and clicks do nothing and
 * both conditions answer false. After that, selecting and unlocking store their flag and then call
 * Refresh, which asks the provider again and chooses containers, style and text. The lock flag is
 * the card's own copy, so a Refresh alone never unlocks a card whose provider has become unlocked
 * in the meantime.
 */
#include "ui/menu/workshop/WorkshopUpgradeElement.h"

#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/workshop/IWorkshopCellContentProvider.h"
#include "ui/menu/workshop/WorkshopRules.h"
#include "ui/presentation/CardModule.h"

namespace Vellgate::UI::Menu::Workshop {

namespace {
void Show(Engine::SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}
} // namespace

// Provider, strings, subscription, lock and selection are left at their defaults, so a copy is
// locked and unbound until its own Initialize. The object pointers taken here still lead to the
// template's children until OnCloned remaps them.
WorkshopUpgradeElement::WorkshopUpgradeElement(const WorkshopUpgradeElement& other)
    : Engine::Behaviour(other), _regularStyle(other._regularStyle), _selectedStyle(other._selectedStyle),
      _upgradeStyle(other._upgradeStyle), _lockedStyle(other._lockedStyle), _dropShadow(other._dropShadow),
      _selectionScaleAnimDuration(other._selectionScaleAnimDuration), _unlockedContainer(other._unlockedContainer),
      _lockedContainer(other._lockedContainer), _lockIcon(other._lockIcon), _lockedLabel(other._lockedLabel),
      _mainIcon(other._mainIcon), _iconBackdrop(other._iconBackdrop), _cardModule(other._cardModule),
      _selectionContainer(other._selectionContainer), _valueLabel(other._valueLabel), _valueLayout(other._valueLayout),
      _normalValueLabelColor(other._normalValueLabelColor),
      _activeBonusEffectValueLabelColor(other._activeBonusEffectValueLabelColor), _upgradeArrow(other._upgradeArrow),
      _button(other._button), _normalCardScale(other._normalCardScale), _selectedCardScale(other._selectedCardScale) {}

WorkshopUpgradeElement::~WorkshopUpgradeElement() = default;

void WorkshopUpgradeElement::Initialize(IWorkshopCellContentProvider& provider, const Localization::IStrings& strings,
                                        int uiPriority) {
    _provider = &provider;
    _strings = &strings;
    _isLocked.setValue(!provider.isUnlocked());
    _uiPriority = uiPriority;
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClick(); });
    ColorValueLabel();
    // Runs the first Refresh, so the provider, the strings and the lock flag must be set by this
    // point.
    SetSelected(false);
}

void WorkshopUpgradeElement::OnClick() {
    if (_provider) _provider->OnClicked(*this);
}

// Sets the flag before Refresh, which reads it to choose the style. With the default scales,
// selecting gives (1.08, 1.08, 1) and deselecting (1, 1, 1).
void WorkshopUpgradeElement::SetSelected(bool value) {
    _selected.setValue(value);
    const float scale = value ? _selectedCardScale : _normalCardScale;
    transform()->setLocalScale(Engine::Vector3(scale, scale, 1.0f));
    Show(_selectionContainer, value);
    Show(_dropShadow, !value);
    Refresh();
}

// A locked card at its last tier (none available, none left) is ready, while one whose next tier
// exists but is not available yet is not. Price and room level play no part here, unlike in
// arrowCondition.
bool WorkshopUpgradeElement::readyToUnlock() const {
    return _provider && _isLocked.value() && (_provider->nextTierAvailable() || !_provider->hasNextTier());
}

bool WorkshopUpgradeElement::arrowCondition() const {
    // The wallet is asked only about a tier that exists.
    return _provider && _provider->nextTierAvailable() && _provider->canAffordNextTier() &&
           _provider->isRoomRequirementsMet();
}

void WorkshopUpgradeElement::ColorValueLabel() {
    if (!_valueLabel || !_provider) return;
    const Core::ColorAsset* color =
        _provider->isBonusEffectActive() ? _activeBonusEffectValueLabelColor : _normalValueLabelColor;
    // With no colour asset assigned, the label keeps the colour it has.
    if (color) _valueLabel->setColor(color->_value);
}

void WorkshopUpgradeElement::Refresh() {
    if (!_provider) return;
    const bool locked = _isLocked.value();
    Show(_lockedContainer, locked);
    Show(_unlockedContainer, !locked);
    ColorValueLabel();
    // Evaluated once, so the arrow and the Upgrade style below cannot disagree within one Refresh.
    const bool arrow = arrowCondition();
    Show(_upgradeArrow, arrow);
    // An empty key or missing strings give an empty text; a key without a translation is shown as
    // the key itself.
    auto text = [this](const std::string& key) {
        return key.empty() || !_strings ? std::string() : _strings->Get(key).value_or(key);
    };
    // A locked card stops here: its value label keeps its old text, and neither selection nor the
    // arrow affects its style.
    if (locked) {
        ApplyStyle(Style::Locked);
        if (_lockIcon) _lockIcon->setColor(_provider->iconColor());
        if (_lockedLabel) _lockedLabel->setText(text(WorkshopRules::LockedOriginKey(_provider->unlockOrigin())));
        return;
    }
    if (_mainIcon) _mainIcon->setColor(_provider->iconColor());
    // Upgrade wins over Selected: a selected card with an affordable next tier gets the Upgrade
    // colours, and its selection shows only in the frame and the scale.
    ApplyStyle(arrow ? Style::Upgrade : _selected.value() ? Style::Selected : Style::Regular);
    if (_valueLabel) {
        const std::string value = WorkshopRules::FormatValue(_provider->currentTierValue());
        const std::string format = text(_provider->incrementKey().key());
        // Without a format the bare number is shown, so a missing increment key does not blank the
        // label.
        _valueLabel->setText(format.empty() ? value : ::Vellgate::Core::Util::StringExtensions::Format(format, value));
    }
    // Comes after the text is set, because a new value can change the label's width.
    if (_valueLayout) _valueLayout->Align();
}

void WorkshopUpgradeElement::ApplyStyle(Style style) {
    _style = style;
    RefreshStyle(style == Style::Upgrade    ? _upgradeStyle
                 : style == Style::Selected ? _selectedStyle
                 : style == Style::Locked   ? _lockedStyle
                                            : _regularStyle);
}

void WorkshopUpgradeElement::RefreshStyle(const CellStyle& style) {
    if (style.iconBackdropColor && _iconBackdrop)
        _iconBackdrop->Set(style.iconBackdropColor, style.iconBackdropOpacity);
    // Passed on even when the style names no preset, unlike the backdrop colour above.
    if (_cardModule) _cardModule->setPreset(style.cardColors);
}

// When the card is inactive or not ready, this returns without calling onAnimationFinished, so a
// caller must not wait for the callback alone. Otherwise the callback runs before this returns. A
// second call does nothing, since the card is no longer locked.
void WorkshopUpgradeElement::PlayUnlockAnimation(std::function<void()> onAnimationFinished) {
    if (!sceneObject()->activeInHierarchy() || !readyToUnlock()) return;
    // The apex: the card turns into its unlocked look.
    _isLocked.setValue(false);
    // Must follow the change of the flag, or the locked look would be drawn again.
    Refresh();
    if (onAnimationFinished) onAnimationFinished();
}

void WorkshopUpgradeElement::SetNewActive(bool active) {
    _newActive = active;
    if (_cardModule) _cardModule->SetNewActive(active);
}

void WorkshopUpgradeElement::ElementWasSeen() {
    if (_provider) _provider->OnElementSeen();
}

// The click handler captures this card, so its subscription is dropped here; clearing the provider
// turns any later Refresh or click into a no-op.
void WorkshopUpgradeElement::OnDestroy() {
    _clicked = {};
    _provider = nullptr;
}

// Remaps the pointers to objects and components so that a clone drives its own children instead of
// the template's. The colour assets and the presets inside the styles are not remapped; clones
// share them with the template.
void WorkshopUpgradeElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _dropShadow = map.Map(_dropShadow);
    _unlockedContainer = map.Map(_unlockedContainer);
    _lockedContainer = map.Map(_lockedContainer);
    _lockIcon = map.Map(_lockIcon);
    _lockedLabel = map.Map(_lockedLabel);
    _mainIcon = map.Map(_mainIcon);
    _iconBackdrop = map.Map(_iconBackdrop);
    _cardModule = map.Map(_cardModule);
    _selectionContainer = map.Map(_selectionContainer);
    _valueLabel = map.Map(_valueLabel);
    _valueLayout = map.Map(_valueLayout);
    _upgradeArrow = map.Map(_upgradeArrow);
    _button = map.Map(_button);
}

void WorkshopUpgradeElement::CellStyle::Reflect(Engine::TypeBuilder<CellStyle>& t) {
    t.Name("WorkshopUpgradeElement.CellStyle")
        .Field("cardColors", &CellStyle::cardColors)
        .Field("iconBackdropColor", &CellStyle::iconBackdropColor)
        .Field("iconBackdropOpacity", &CellStyle::iconBackdropOpacity);
}

// A new designer field needs an entry here and in the copy constructor, and also in OnCloned when
// it points into the card's own hierarchy.
void WorkshopUpgradeElement::Reflect(Engine::TypeBuilder<WorkshopUpgradeElement>& t) {
    using E = WorkshopUpgradeElement;
    t.Name("WorkshopUpgradeElement")
        .Base<Engine::Behaviour>()
        .Field("_regularStyle", &E::_regularStyle)
        .Field("_selectedStyle", &E::_selectedStyle)
        .Field("_upgradeStyle", &E::_upgradeStyle)
        .Field("_lockedStyle", &E::_lockedStyle)
        .Field("_dropShadow", &E::_dropShadow)
        .Field("_selectionScaleAnimDuration", &E::_selectionScaleAnimDuration)
        .Field("_unlockedContainer", &E::_unlockedContainer)
        .Field("_lockedContainer", &E::_lockedContainer)
        .Field("_lockIcon", &E::_lockIcon)
        .Field("_lockedLabel", &E::_lockedLabel)
        .Field("_mainIcon", &E::_mainIcon)
        .Field("_iconBackdrop", &E::_iconBackdrop)
        .Field("_cardModule", &E::_cardModule)
        .Field("_selectionContainer", &E::_selectionContainer)
        .Field("_valueLabel", &E::_valueLabel)
        .Field("_valueLayout", &E::_valueLayout)
        .Field("_normalValueLabelColor", &E::_normalValueLabelColor)
        .Field("_activeBonusEffectValueLabelColor", &E::_activeBonusEffectValueLabelColor)
        .Field("_upgradeArrow", &E::_upgradeArrow)
        .Field("_button", &E::_button)
        .Field("_normalCardScale", &E::_normalCardScale)
        .Field("_selectedCardScale", &E::_selectedCardScale);
}

} // namespace Vellgate::UI::Menu::Workshop
