/*
 * Shows a room's upgrade state and buys its next level. Showing and each successful press lead to
 * RefreshContents, which reads the room afresh and fills either the normal view or, through
 * ShowMaxLevelState, the maximum-level view. The price button calls back into OnUpgradePressed,
 * which closes the loop. A successful purchase also sets a flag that Hid consumes to trigger the
 * room's effect.
 */
#include "ui/menu/RoomUpgradePopup.h"

#include "core/logging/Log.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoom.h"
#include "hideout/IHideoutUpgrade.h"
#include "hideout/IRoomStatModule.h"
#include "hideout/IRoomUpgradeDataProvider.h"
#include "hideout/RoomEffectsStateKey.h"
#include "localization/IStrings.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UpgradeEffect.h"
#include "ui/menu/hideout/RoomUpgradeParts.h"
#include "ui/presentation/RenderedImage.h"

#include <algorithm>

namespace Vellgate::UI::Menu {

namespace {

using Vellgate::Core::Util::StringExtensions;

// Falls back to the key itself, so a missing translation shows up as its key and not as a blank.
std::string Text(const std::string& key) { return Core::View::strings().Get(key).value_or(key); }

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A title's line breaks shown as blanks, for the one-line maximum-level view.
std::string OneLine(std::string text) {
    // Each pair shrinks to one blank, so "Coins\r\nper hour" becomes "Coins per hour"; the search
    // goes on just after that blank.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
        text.replace(at, 2, " ");
    return text;
}

} // namespace

RoomUpgradePopup::RoomUpgradePopup() = default;

// The logger and the pending effect flag are left out, so a copy starts without either. The copied
// pointers still refer to the template's objects until OnCloned maps them.
RoomUpgradePopup::RoomUpgradePopup(const RoomUpgradePopup& other)
    : Core::PopupOf<RoomUpgradePopupPayload>(other), _upgradeStateKey(other._upgradeStateKey),
      _topImage(other._topImage), _roomLevelCells(other._roomLevelCells), _upgradeElement(other._upgradeElement),
      _roomTitle(other._roomTitle), _upgradeDescription(other._upgradeDescription),
      _nextLargeStatHeader(other._nextLargeStatHeader), _mainContainer(other._mainContainer),
      _mainBackground(other._mainBackground), _maxLevelContainer(other._maxLevelContainer),
      _maxLevelBackground(other._maxLevelBackground), _statModules(other._statModules),
      _statModuleDivider(other._statModuleDivider), _statModuleLayout(other._statModuleLayout),
      _largeStatModule(other._largeStatModule), _maxLevelStatModules(other._maxLevelStatModules),
      _maxLevelStatModuleLayout(other._maxLevelStatModuleLayout), _upgradeEffect(other._upgradeEffect) {}

RoomUpgradePopup::~RoomUpgradePopup() = default;

const Vellgate::Core::Logging::Log& RoomUpgradePopup::Logger() {
    // Created on first use, so a call after Unloaded has dropped the logger simply makes a new
    // one.
    if (!_log) _log = Vellgate::Core::Logging::Log::Create("RoomUpgradePopup", "RoomUpgradePopup");
    return *_log;
}

HideoutMenu::IRoomUpgradeElement* RoomUpgradePopup::upgradeElement() const {
    // The reflected field holds a plain Behaviour, so the interface is looked up at each use. The
    // result is null when the field is unset or the component does not implement it; callers must
    // check.
    return dynamic_cast<HideoutMenu::IRoomUpgradeElement*>(_upgradeElement);
}

void RoomUpgradePopup::Loaded() {
    Core::PopupOf<RoomUpgradePopupPayload>::Loaded();
    // Called only to create the logger up front; the returned reference is not needed.
    Logger();
}

void RoomUpgradePopup::Unloaded() {
    Core::PopupOf<RoomUpgradePopupPayload>::Unloaded();
    _log.reset();
}

void RoomUpgradePopup::Showing() {
    Core::PopupOf<RoomUpgradePopupPayload>::Showing();
    // Told before the contents are built, so the room counts the popup as seen even when
    // RefreshContents gives up early.
    if (Vellgate::Hideout::HideoutRoom* room = payload().room) room->UpgradePopupWasSeen();
    RefreshContents();
}

void RoomUpgradePopup::Hid() {
    Core::PopupOf<RoomUpgradePopupPayload>::Hid();
    if (_topImage) _topImage->Clear();
    // The flag is cleared even when the room is gone, so a later showing without a purchase does
    // not inherit the effect.
    if (_triggerRoomUpgradeEffectWhenHid) {
        if (Vellgate::Hideout::HideoutRoom* room = payload().room)
            room->effectsStateMachine().TriggerOnce(_upgradeStateKey);
        _triggerRoomUpgradeEffectWhenHid = false;
    }
}

// Rebuilds the whole view from the room's present level and may be called repeatedly. Nothing is
// carried over from the last call, which is why every container, cell and slot is set explicitly,
// also to its off state.
void RoomUpgradePopup::RefreshContents() {
    Vellgate::Hideout::HideoutRoom* room = payload().room;
    if (!room) {
        Logger().Error("Room reference was null");
        return;
    }
    // Set before the upgrade data is checked, so a room without such data still shows its own
    // name.
    if (_roomTitle) _roomTitle->setText(Text(room->displayNameKey()));
    // The upgrade data is an optional interface of the room, found by a cross-cast.
    const auto* provider = dynamic_cast<const Vellgate::Hideout::IRoomUpgradeDataProvider*>(room);
    if (!provider) {
        Logger().Error(StringExtensions::Format(
            "Room {0} does not contain upgrade information; did you mean to show the WIP instead?", room->className()));
        return;
    }
    const int level = room->currentLevel();
    const int maxLevel = room->maxLevel();
    const bool atMax = level == maxLevel;
    // The two views exclude each other; toggling all four objects together lets one popup switch
    // over when a purchase reaches the last level.
    SetActive(_mainContainer, !atMax);
    SetActive(_mainBackground, !atMax);
    SetActive(_maxLevelContainer, atMax);
    SetActive(_maxLevelBackground, atMax);
    if (_upgradeDescription)
        _upgradeDescription->setText(atMax ? StringExtensions::Format(Text("LevelFormat"), level) : Text("StatLevel"));
    // Must return here: the code below asks for level + 1, which a room at its maximum does not
    // have.
    if (atMax) {
        ShowMaxLevelState(*provider, maxLevel);
        return;
    }

    const Vellgate::Hideout::IHideoutUpgrade* next = room->GetUpgrade(level + 1);
    if (!next)
        throw Engine::InvalidOperationError(
            StringExtensions::Format("Room was level {0}/{1}, but {2} was null?", level, maxLevel, "nextUpgrade"));

    // The row shows the current block of ten (11 to 20 at level 17); the
    // large line the top of the next block (30).
    const int blockStart = level / 10 * 10;
    // Asked once for the whole row, because only the cell of the next level can glow.
    const bool affordable = next->currencyUpgradeRequirement().MeetsRequirement();
    for (std::size_t i = 0; i < _roomLevelCells.size(); ++i) {
        // The list is reflected as plain Behaviours, so the kind is checked here. An empty entry
        // fails the cast too and throws.
        auto* cell = dynamic_cast<HideoutMenu::RoomUpgradeLevelCellSingle*>(_roomLevelCells[i]);
        if (!cell)
            throw Engine::ArgumentError("Invalid setup; cell is required to be of type RoomUpgradeLevelCellSingle");
        const int shown = blockStart + static_cast<int>(i) + 1;
        if (cell->label) cell->label->setText(std::to_string(shown));
        // Counts the levels owned within the block. At level 17 the row reads 11 to 20 and 17 % 10
        // = 7 cells, 11 to 17, are active; cell 18 may glow. At level 20 the row has moved on to
        // 21 to 30 with none active.
        cell->SetActive(static_cast<int>(i) < level % 10);
        const bool glow = shown == level + 1 && affordable;
        cell->SetGlow(glow);
        // Changes the sibling order only. _roomLevelCells keeps its order, so the index still
        // gives the right level at the next refresh.
        if (glow) cell->transform()->SetAsLastSibling();
    }

    const std::vector<const Vellgate::Hideout::IRoomStatModule*> lines = provider->statModules();
    SetActive(_statModuleDivider, lines.size() == 2);
    std::size_t longest = 0;
    // Walks the slots, not the lines: spare slots are switched off, and lines beyond the last slot
    // are not shown.
    for (std::size_t j = 0; j < _statModules.size(); ++j) {
        HideoutMenu::RoomUpgradeStatModule* slot = _statModules[j];
        if (!slot) continue;
        const bool shown = j < lines.size();
        slot->sceneObject()->SetActive(shown);
        if (!shown) continue;
        const std::string current = lines[j]->GetFormattedValue(level);
        const std::string upcoming = lines[j]->GetFormattedValue(level + 1);
        // Takes both values of every shown line, since they share one row and the spacing must
        // suit the widest. The size is in bytes, so a non-ASCII sign counts more than once.
        longest = std::max({longest, current.size(), upcoming.size()});
        slot->SetVisuals(Core::View::strings(), lines[j]->sprite(), Text(lines[j]->title()), upcoming, current);
    }
    if (_statModuleLayout) {
        _statModuleLayout->setSpacing(longest < 6 ? 14.0f : 8.0f);
        // Aligned after the slots were switched and the spacing set, so that the layout works from
        // the final state.
        _statModuleLayout->Align();
    }

    // The empty last argument means that the large line carries no current value, only the coming
    // one. At level 17 blockStart is 10, so the value is that of level 30.
    if (const Vellgate::Hideout::IRoomStatModule* large = provider->largeStatModule(); large && _largeStatModule)
        _largeStatModule->SetVisuals(Core::View::strings(), large->sprite(), Text(large->title()),
                                     large->GetFormattedValue(blockStart + 20), std::string());
    if (_nextLargeStatHeader)
        _nextLargeStatHeader->setText(StringExtensions::Format(Text("LevelFormat"), blockStart + 20));

    // Handed over again at each refresh because the price belongs to the next level. The callback
    // holds a bare this, so the button must not call it once the popup is destroyed.
    if (HideoutMenu::IRoomUpgradeElement* element = upgradeElement())
        element->SetUpgrade(
            next->currencyUpgradeRequirement().price(), [this] { OnUpgradePressed(); }, Text("WorkshopButtonUpgrade"));
}

void RoomUpgradePopup::ShowMaxLevelState(const Vellgate::Hideout::IRoomUpgradeDataProvider& provider, int maxLevel) {
    std::vector<const Vellgate::Hideout::IRoomStatModule*> lines = provider.statModules();
    // The large line goes last, after the ordinary ones, and needs a slot of its own: three lines
    // and a large one take four slots.
    if (const Vellgate::Hideout::IRoomStatModule* large = provider.largeStatModule()) lines.push_back(large);
    // Checked before any slot is touched. Unlike the normal view, this one refuses surplus lines.
    if (lines.size() > _maxLevelStatModules.size())
        throw Engine::ArgumentOutOfRangeError("statModules", "More stat lines than maximum-level slots.");
    for (std::size_t i = 0; i < _maxLevelStatModules.size(); ++i) {
        HideoutMenu::RoomUpgradeMaxLevelStatModule* slot = _maxLevelStatModules[i];
        if (!slot) continue;
        const bool shown = i < lines.size();
        slot->sceneObject()->SetActive(shown);
        if (!shown) continue;
        const Vellgate::Hideout::IRoomStatModule& line = *lines[i];
        // A title written for this view wins and is used as it stands; only the ordinary title has
        // its line breaks removed.
        const std::string title =
            line.maxLevelTitle().empty() ? OneLine(Text(line.title())) : Text(line.maxLevelTitle());
        // value_or evaluates its argument in any case, so GetFormattedValue runs for the top level
        // even when the line has a fixed value.
        slot->SetVisuals(line.sprite(), title, line.maxLevelValue().value_or(line.GetFormattedValue(maxLevel)));
    }
    if (_maxLevelStatModuleLayout) _maxLevelStatModuleLayout->Align();
    if (HideoutMenu::IRoomUpgradeElement* element = upgradeElement()) element->SetFullyUpgraded();
}

void RoomUpgradePopup::OnUpgradePressed() {
    Vellgate::Hideout::HideoutRoom* room = payload().room;
    if (!room) return;
    const Vellgate::Hideout::IHideoutUpgrade* failedUpgrade = nullptr;
    const Vellgate::Hideout::IUpgradeRequirement* failedRequirement = nullptr;
    if (room->TryUpgrade(failedUpgrade, failedRequirement)) {
        // Refreshed before the effect plays, so the animation runs over the new level, or over the
        // maximum-level view after the last purchase.
        RefreshContents();
        if (_upgradeEffect) {
            _upgradeEffect->DisplayUpgradeAnimation();
            if (_topImage) _upgradeEffect->Punch(_topImage->transform());
        }
        // Set before the callback, so a callback that leads to Hid still finds the effect pending.
        // Further purchases merely set it again.
        _triggerRoomUpgradeEffectWhenHid = true;
        if (payload().onUpgraded) payload().onUpgraded();
        return;
    }
    // The cast of a null requirement is null as well, so a failure without a stated requirement
    // ends in the log below.
    if (const auto* currency = dynamic_cast<const Vellgate::Hideout::CurrencyUpgradeRequirement*>(failedRequirement)) {
        HideoutMenu::IRoomUpgradeElement* element = upgradeElement();
        // The button's rectangle goes along with the price; it is null when there is no price
        // button.
        system().HandleNotEnoughCurrency(currency->price(), element ? element->buttonRect() : nullptr);
        return;
    }
    Logger().Error(StringExtensions::Format("Failed upgrade for unhandled requirement '{0}'",
                                            failedRequirement ? "IUpgradeRequirement" : "null"));
}

// Points the copy at its own objects. _upgradeStateKey is not mapped and stays the same key as in
// the template.
void RoomUpgradePopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<RoomUpgradePopupPayload>::OnCloned(map);
    _topImage = map.Map(_topImage);
    // Iterates by reference so that the mapped pointer replaces the entry in the list.
    for (Engine::Behaviour*& cell : _roomLevelCells)
        cell = map.Map(cell);
    _upgradeElement = map.Map(_upgradeElement);
    _roomTitle = map.Map(_roomTitle);
    _upgradeDescription = map.Map(_upgradeDescription);
    _nextLargeStatHeader = map.Map(_nextLargeStatHeader);
    _mainContainer = map.Map(_mainContainer);
    _mainBackground = map.Map(_mainBackground);
    _maxLevelContainer = map.Map(_maxLevelContainer);
    _maxLevelBackground = map.Map(_maxLevelBackground);
    for (auto*& slot : _statModules)
        slot = map.Map(slot);
    _statModuleDivider = map.Map(_statModuleDivider);
    _statModuleLayout = map.Map(_statModuleLayout);
    _largeStatModule = map.Map(_largeStatModule);
    for (auto*& slot : _maxLevelStatModules)
        slot = map.Map(slot);
    _maxLevelStatModuleLayout = map.Map(_maxLevelStatModuleLayout);
    _upgradeEffect = map.Map(_upgradeEffect);
}

void RoomUpgradePopup::Reflect(Engine::TypeBuilder<RoomUpgradePopup>& t) {
    t.Name("RoomUpgradePopup")
        .Base<Core::Popup>()
        .Field("_upgradeStateKey", &RoomUpgradePopup::_upgradeStateKey)
        .Field("_topImage", &RoomUpgradePopup::_topImage)
        .Field("_roomLevelCells", &RoomUpgradePopup::_roomLevelCells)
        .Field("_upgradeElement", &RoomUpgradePopup::_upgradeElement)
        .Field("_roomTitle", &RoomUpgradePopup::_roomTitle)
        .Field("_upgradeDescription", &RoomUpgradePopup::_upgradeDescription)
        .Field("_nextLargeStatHeader", &RoomUpgradePopup::_nextLargeStatHeader)
        .Field("_mainContainer", &RoomUpgradePopup::_mainContainer)
        .Field("_mainBackground", &RoomUpgradePopup::_mainBackground)
        .Field("_maxLevelContainer", &RoomUpgradePopup::_maxLevelContainer)
        .Field("_maxLevelBackground", &RoomUpgradePopup::_maxLevelBackground)
        .Field("_statModules", &RoomUpgradePopup::_statModules)
        .Field("_statModuleDivider", &RoomUpgradePopup::_statModuleDivider)
        .Field("_statModuleLayout", &RoomUpgradePopup::_statModuleLayout)
        .Field("_largeStatModule", &RoomUpgradePopup::_largeStatModule)
        .Field("_maxLevelStatModules", &RoomUpgradePopup::_maxLevelStatModules)
        .Field("_maxLevelStatModuleLayout", &RoomUpgradePopup::_maxLevelStatModuleLayout)
        .Field("_upgradeEffect", &RoomUpgradePopup::_upgradeEffect);
}

} // namespace Vellgate::UI::Menu
