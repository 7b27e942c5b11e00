/*
 * Fills one upgrade card's value block from a PowerupUpgradeCell. Init has to run first, because
 * it keeps the string table and room pointers and prepares the colour hex and next-value format
 * that later SetUpgrade calls reuse. SetUpgrade branches to a duration or a power layout, and each
 * branch switches the other's container off, so one element can serve cards of both kinds in turn.
 * Both branches ask NextShown whether a next tier may appear. The duration branch also stores the
 * title key and current value that the tooltip accessors return.
 */
#include "ui/menu/workshop/WorkshopUpgradeValueElement.h"

#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/TierValueIconData.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/workshop/PowerupUpgradeCell.h"
#include "ui/menu/workshop/WorkshopRules.h"
#include "ui/presentation/assignees/LevelUpElement.h"

namespace Vellgate::UI::Menu::Workshop {

using ::Vellgate::Core::Util::StringExtensions;

// Copies the designer fields only. The string table, room, prepared texts and tooltip values start
// empty, so a copy needs its own Init before SetUpgrade. Its scene pointers still name the
// source's objects until OnCloned maps them.
WorkshopUpgradeValueElement::WorkshopUpgradeValueElement(const WorkshopUpgradeValueElement& other)
    : Engine::Behaviour(other), _durationContainer(other._durationContainer),
      _nextDurationContainer(other._nextDurationContainer), _currentValueLabel(other._currentValueLabel),
      _currentValueLayout(other._currentValueLayout), _nextValueLabel(other._nextValueLabel),
      _durationTooltip(other._durationTooltip), _powerContainer(other._powerContainer),
      _nextPowerLabel(other._nextPowerLabel), _nextPowerIcon(other._nextPowerIcon),
      _toolTipYPosWhenMaxed(other._toolTipYPosWhenMaxed), _toolTipDefaultYPos(other._toolTipDefaultYPos),
      _nextTextColor(other._nextTextColor), _normalValueTextColor(other._normalValueTextColor),
      _bonusEffectActiveTextColor(other._bonusEffectActiveTextColor) {}

// An empty key, or a call before Init, gives an empty string. A key the table has no text for
// comes back as the key itself.
std::string WorkshopUpgradeValueElement::Text(const std::string& key) const {
    return key.empty() || !_strings ? std::string() : _strings->Get(key).value_or(key);
}

// Keeps pointers to the strings and the room, not copies, so both must stay alive while cards are
// shown. The room may be null; NextShown then counts its level as 0.
void WorkshopUpgradeValueElement::Init(const Localization::IStrings& strings, const Hideout::WorkshopRoom* room) {
    _strings = &strings;
    _room = room;
    _nextTextColorHex = Presentation::LevelUpElement::HexOf(_nextTextColor);
    // This text depends on the colour alone and not on a card, so it is set once here and
    // SetupPower never touches the label.
    if (_nextPowerLabel) _nextPowerLabel->setText(StringExtensions::Format(Text(NextPowerKey), _nextTextColorHex));
    _nextValueStringFormat = Text(NextValueKey);
}

// True only with an upgrade, a next tier and a sufficient room level: a tier requiring level 3 is
// hidden at level 2 and shown at 3. Callers rely on true to dereference the upgrade and its next
// tier unchecked.
bool WorkshopUpgradeValueElement::NextShown(const PowerupUpgradeCell& cell) const {
    const Hideout::Upgrades::Upgrade* upgrade = cell.upgrade();
    const Hideout::Upgrades::UpgradeTier* next = upgrade ? upgrade->nextTier() : nullptr;
    return next && (_room ? _room->currentLevel() : 0) >= next->requiredRoomLevel();
}

void WorkshopUpgradeValueElement::SetUpgrade(const PowerupUpgradeCell& cell, bool bonusEffectActive) {
    if (cell.presentation().useDurationUI) SetupDuration(cell, bonusEffectActive);
    else SetupPower(cell);
}

void WorkshopUpgradeValueElement::SetupPower(const PowerupUpgradeCell& cell) {
    if (_durationContainer) _durationContainer->SetActive(false);
    const bool next = NextShown(cell);
    if (_powerContainer) _powerContainer->SetActive(next);
    // Without a next tier nothing below may run, since the icon lookup dereferences both the
    // upgrade and that tier.
    if (!next || !_nextPowerIcon) return;
    const Hideout::Upgrades::Upgrade& upgrade = *cell.upgrade();
    const Hideout::Upgrades::UpgradePresentation& presentation = upgrade.presentation;
    // The cast drops the fraction, so a next tier value of 2.75 asks for the icon of 2.
    _nextPowerIcon->setSprite(presentation.tierIconData ? presentation.tierIconData->GetData(
                                                              static_cast<int>(upgrade.nextTier()->tierValue()))
                                                        : presentation.icon);
}

void WorkshopUpgradeValueElement::SetupDuration(const PowerupUpgradeCell& cell, bool bonusEffectActive) {
    const bool next = NextShown(cell);
    const std::string increment = Text(cell.incrementKey().key());
    // Wraps a formatted number in the card's increment text; an empty increment leaves the number
    // bare. With "+{0}s", the value "12.5" becomes "+12.5s".
    auto inFormat = [&increment](const std::string& value) {
        return increment.empty() ? value : StringExtensions::Format(increment, value);
    };
    if (_durationContainer) _durationContainer->SetActive(true);
    if (_powerContainer) _powerContainer->SetActive(false);
    const std::string current = WorkshopRules::FormatValue(cell.currentTierValue());
    if (_currentValueLabel) {
        _currentValueLabel->setText(inFormat(current));
        const Core::ColorAsset* color = bonusEffectActive ? _bonusEffectActiveTextColor : _normalValueTextColor;
        // When the chosen colour asset is missing, the label keeps the colour it has.
        if (color) _currentValueLabel->setColor(color->_value);
    }
    _tooltipTitleKey = cell.presentation().titleKey.key();
    // The tooltip gets the bare number, without the increment text the label shows.
    _tooltipValue = current;
    if (_nextDurationContainer) _nextDurationContainer->SetActive(next);
    if (next && _nextValueLabel) {
        const std::string nextValue = WorkshopRules::FormatValue(cell.upgrade()->nextTier()->tierValue());
        // The format takes the colour hex as its first argument and the finished value text as its
        // second.
        _nextValueLabel->setText(
            StringExtensions::Format(_nextValueStringFormat, _nextTextColorHex, inFormat(nextValue)));
    }
    if (_durationTooltip) {
        const Engine::Vector2 at = _durationTooltip->anchoredPosition();
        _durationTooltip->setAnchoredPosition(
            Engine::Vector2(at.x, next ? _toolTipDefaultYPos : _toolTipYPosWhenMaxed));
    }
    // Comes after the current value's text is set, so the layout aligns to the new text and not
    // the previous card's.
    if (_currentValueLayout) _currentValueLayout->Align();
}

// Points the scene references at the clone's own objects. The three colour assets are not mapped
// and stay shared with the source.
void WorkshopUpgradeValueElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _durationContainer = map.Map(_durationContainer);
    _nextDurationContainer = map.Map(_nextDurationContainer);
    _currentValueLabel = map.Map(_currentValueLabel);
    _currentValueLayout = map.Map(_currentValueLayout);
    _nextValueLabel = map.Map(_nextValueLabel);
    _durationTooltip = map.Map(_durationTooltip);
    _powerContainer = map.Map(_powerContainer);
    _nextPowerLabel = map.Map(_nextPowerLabel);
    _nextPowerIcon = map.Map(_nextPowerIcon);
}

// Registers the same fields the copy constructor copies; a new designer field has to be added in
// both places, and in OnCloned too if it points into the scene.
void WorkshopUpgradeValueElement::Reflect(Engine::TypeBuilder<WorkshopUpgradeValueElement>& t) {
    using E = WorkshopUpgradeValueElement;
    t.Name("WorkshopUpgradeValueElement")
        .Base<Engine::Behaviour>()
        .Field("_durationContainer", &E::_durationContainer)
        .Field("_nextDurationContainer", &E::_nextDurationContainer)
        .Field("_currentValueLabel", &E::_currentValueLabel)
        .Field("_currentValueLayout", &E::_currentValueLayout)
        .Field("_nextValueLabel", &E::_nextValueLabel)
        .Field("_durationTooltip", &E::_durationTooltip)
        .Field("_powerContainer", &E::_powerContainer)
        .Field("_nextPowerLabel", &E::_nextPowerLabel)
        .Field("_nextPowerIcon", &E::_nextPowerIcon)
        .Field("_toolTipYPosWhenMaxed", &E::_toolTipYPosWhenMaxed)
        .Field("_toolTipDefaultYPos", &E::_toolTipDefaultYPos)
        .Field("_nextTextColor", &E::_nextTextColor)
        .Field("_normalValueTextColor", &E::_normalValueTextColor)
        .Field("_bonusEffectActiveTextColor", &E::_bonusEffectActiveTextColor);
}

} // namespace Vellgate::UI::Menu::Workshop
