/*
 * Explains one unaffordable currency of a cost and lists places to earn it. Showing picks the
 * currency with GetPriorityMissingCurrency, fills the labels, records every unaffordable item for
 * GetCauseString and then has ShowLocations rebuild the cells. The places pass through
 * LocationsOf, CanShowLocation and ShownLocations, which list, filter, then sort and cut them. The
 * wallet, the currency kinds and the provider of open places are shared by all instances, while
 * the cells and the recorded items belong to one popup.
 */
#include "shop/NotEnoughCurrencyPopup.h"

#include "core/logging/Log.h"
#include "economy/records/ICurrencyKinds.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/StringID.h"
#include "shop/INotEnoughCurrencyPlaces.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/LocalizedText.h"

#include <algorithm>
#include <array>

namespace Vellgate::Shop {

using Economy::CurrencyItem;
using Economy::CurrencyKind;

UI::Core::ViewService<Economy::IWallet> NotEnoughCurrencyPopup::_wallet;
UI::Core::ViewService<Economy::ICurrencyKinds> NotEnoughCurrencyPopup::_kinds;

namespace {
// A function-local static is built on first use, so InitializeType can fill it whatever the order
// in which other static objects are initialized.
Engine::Provider<INotEnoughCurrencyPlaces>& PlacesProvider() {
    static Engine::Provider<INotEnoughCurrencyPlaces> provider;
    return provider;
}
constexpr std::size_t MaxShownLocations = 3;
} // namespace

void NotEnoughCurrencyPopup::InitializeType(Engine::Provider<INotEnoughCurrencyPlaces> places) {
    PlacesProvider() = std::move(places);
}

void NotEnoughCurrencyPopup::ResetTypeForTests() { PlacesProvider() = {}; }

// The order within these lists does not reach the player, since ShownLocations sorts the places;
// only membership matters.
std::vector<CurrencyLocation> NotEnoughCurrencyPopup::LocationsOf(CurrencyKind kind) {
    using L = CurrencyLocation;
    switch (kind) {
    case CurrencyKind::Blueprint:
        return {L::Missions, L::Vaults, L::PlayersJourney};
    case CurrencyKind::Token:
        return {L::InRun, L::Missions, L::Vaults, L::PlayersJourney};
    case CurrencyKind::ResearchToken:
        return {L::Missions, L::Vaults, L::PlayersJourney};
    case CurrencyKind::SkinToken:
        return {L::DroneDelivery, L::SeasonPass, L::Missions};
    default:
        return {};
    }
}

// The map entry is tested first and applies to the run too: a place without one has no template to
// show, even when it is open.
bool NotEnoughCurrencyPopup::CanShowLocation(CurrencyLocation location) const {
    const bool mapped =
        std::any_of(_currencyLocationTemplateMaps.begin(), _currencyLocationTemplateMaps.end(),
                    [location](const CurrencyLocationTemplateMap& map) { return map.currencyLocation == location; });
    if (!mapped) return false;
    if (location == CurrencyLocation::InRun) return true;
    // Two things can be absent: the provider itself, which must not be called when empty, and the
    // object it returns. Either way all places but the run count as closed.
    const std::shared_ptr<INotEnoughCurrencyPlaces> places = PlacesProvider() ? PlacesProvider()() : nullptr;
    return places && places->IsOpen(location);
}

std::vector<CurrencyLocation> NotEnoughCurrencyPopup::ShownLocations(CurrencyKind kind) const {
    std::vector<CurrencyLocation> shown;
    for (CurrencyLocation location : LocationsOf(kind))
        if (CanShowLocation(location)) shown.push_back(location);
    // Sorting comes before the cut, so the enum values decide which places survive. For a Token
    // with all four places open, the values 0, 5, 2, 4 become 0, 2, 4, 5 and the cut drops
    // Missions (5).
    std::sort(shown.begin(), shown.end());
    if (shown.size() > MaxShownLocations) shown.resize(MaxShownLocations);
    return shown;
}

void NotEnoughCurrencyPopup::ShowLocations(CurrencyKind kind) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    for (Engine::SceneObject* cell : _locationCells)
        if (cell && scenes) {
            cell->SetActive(false);
            scenes->Destroy(cell);
        }
    _locationCells.clear();
    if (!_locationCellParents || !scenes) return;
    for (CurrencyLocation location : ShownLocations(kind)) {
        const auto map =
            std::find_if(_currencyLocationTemplateMaps.begin(), _currencyLocationTemplateMaps.end(),
                         [location](const CurrencyLocationTemplateMap& m) { return m.currencyLocation == location; });
        // An entry may lack a template; its place then gets no cell.
        if (map == _currencyLocationTemplateMaps.end() || !map->currencyLocationTemplate) continue;
        Engine::SceneObject* cell =
            scenes->Instantiate(*map->currencyLocationTemplate, _locationCellParents->sceneObject()->transform());
        cell->SetActive(true);
        _locationCells.push_back(cell);
    }
    // Aligned once, after the last cell is in place, so the layout covers the whole new set.
    _locationCellParents->Align();
}

NotEnoughCurrencyPopup::NotEnoughCurrencyPopup()
    : _log(Vellgate::Core::Logging::Log::Create("NotEnoughCurrencyPopup")) {}

// The cells and recorded items are left out on purpose: with copied cell pointers, the copy's
// first showing would destroy cells that belong to the original.
NotEnoughCurrencyPopup::NotEnoughCurrencyPopup(const NotEnoughCurrencyPopup& other)
    : UI::Core::PopupOf<NotEnoughCurrencyPopupPayload>(other), UI::Core::INotEnoughCurrencyPopup(other),
      _currentAmountLabel(other._currentAmountLabel), _targetAmountLabel(other._targetAmountLabel),
      _descriptionText(other._descriptionText), _locationCellParents(other._locationCellParents),
      _currencyLocationTemplateMaps(other._currencyLocationTemplateMaps),
      _log(Vellgate::Core::Logging::Log::Create("NotEnoughCurrencyPopup")) {}

NotEnoughCurrencyPopup::~NotEnoughCurrencyPopup() = default;

// Sets no dismissal callback, so Hid runs none for a popup opened this way.
void NotEnoughCurrencyPopup::ShowForCost(std::vector<CurrencyItem> cost) { Show(Payload(std::move(cost))); }

// CanSpend takes a span, so the single item is wrapped as a span of length one, without a copy.
bool NotEnoughCurrencyPopup::CanPay(const CurrencyItem& item) const {
    return _wallet.get().CanSpend(std::span<const CurrencyItem>(&item, 1));
}

std::optional<CurrencyItem>
NotEnoughCurrencyPopup::GetPriorityMissingCurrency(std::span<const CurrencyItem> cost) const {
    if (cost.empty()) return std::nullopt;
    static constexpr std::array<CurrencyKind, 6> Order = {CurrencyKind::Blueprint, CurrencyKind::ResearchToken,
                                                          CurrencyKind::Token,     CurrencyKind::Key,
                                                          CurrencyKind::Coin,      CurrencyKind::SkinToken};
    const Economy::ICurrencyKinds& kinds = _kinds.get();
    // Kinds form the outer loop, so priority beats position in the cost: with an unaffordable Coin
    // item listed before an unaffordable Token item, the Token item is returned. The kind is
    // compared before CanPay, so the wallet is asked only about items of the current kind.
    for (CurrencyKind kind : Order)
        for (const CurrencyItem& item : cost)
            if (kinds.KindOf(item.type()) == kind && !CanPay(item)) return item;
    // Also reached when the only unaffordable items are of kind Other, which is not in the order
    // above.
    return cost.front();
}

void NotEnoughCurrencyPopup::Showing() {
    UI::Core::Popup::Showing();
    _popupResult = "Closed";
    const std::optional<CurrencyItem> missing = GetPriorityMissingCurrency(payload().cost);
    if (!missing) return;
    const CurrencyKind kind = _kinds.get().KindOf(missing->type());
    // Returns before any label, cell or recorded item changes, so those keep what an earlier
    // showing left.
    if (kind == CurrencyKind::Coin || kind == CurrencyKind::Key) {
        _log->Error("A supported missing currency was not found (Blueprint, Research Token, Token).\n"
                    "Call HandleNotEnoughCurrency in IUISystem instead");
        return;
    }
    // An item without a currency type cannot be looked up in the wallet and counts as 0 held. With
    // 3 held and 5 needed, the labels read "3" and "/5".
    const int held = missing->type() ? _wallet.get().GetCurrencyAmount(*missing->type()) : 0;
    if (_currentAmountLabel) _currentAmountLabel->setText(std::to_string(held));
    if (_targetAmountLabel) _targetAmountLabel->setText("/" + std::to_string(missing->count()));
    if (_descriptionText)
        _descriptionText->setText(
            UI::Core::LocalizedText::Of(strings(), Localization::StringID::NotEnoughCurrencyDescriptionGetMoreHere));
    _missingCurrencies.clear();
    // The type is tested first, so an item without one is recorded as missing and never passed to
    // CanPay.
    for (const CurrencyItem& item : payload().cost)
        if (!item.type() || !CanPay(item)) _missingCurrencies.push_back(item);
    ShowLocations(kind);
}

void NotEnoughCurrencyPopup::Hid() {
    UI::Core::Popup::Hid();
    // The callback is taken out and cleared before it runs, so it runs once per payload, and a
    // callback that shows this popup again does not have its new payload's callback cleared
    // afterwards.
    auto dismissed = std::move(payload().onDismissed);
    payload().onDismissed = nullptr;
    if (dismissed) dismissed();
}

namespace {
const char* KindName(CurrencyKind kind) {
    switch (kind) {
    case CurrencyKind::Blueprint:
        return "Blueprint";
    case CurrencyKind::ResearchToken:
        return "ResearchToken";
    case CurrencyKind::Token:
        return "Token";
    case CurrencyKind::Key:
        return "Key";
    case CurrencyKind::Coin:
        return "Coin";
    case CurrencyKind::SkinToken:
        return "SkinToken";
    case CurrencyKind::Other:
        break;
    }
    // Shared by Other and by any value outside the enum, so the result is never null.
    return "Other";
}
} // namespace

// Builds the text from the recorded items, not the payload. Five of a Token and two of an item
// without a type give "(5xToken);(2xnull)".
std::string NotEnoughCurrencyPopup::GetCauseString() const {
    std::string cause;
    for (const CurrencyItem& item : _missingCurrencies) {
        if (!cause.empty()) cause += ";";
        const char* kind = item.type() ? KindName(_kinds.get().KindOf(item.type())) : "null";
        cause += "(" + std::to_string(item.count()) + "x" + kind + ")";
    }
    return cause;
}

void NotEnoughCurrencyPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _currentAmountLabel = map.Map(_currentAmountLabel);
    _targetAmountLabel = map.Map(_targetAmountLabel);
    _descriptionText = map.Map(_descriptionText);
    _locationCellParents = map.Map(_locationCellParents);
    // The vector was copied by value, but its entries still hold the original's template pointers,
    // so each one is mapped in turn.
    for (CurrencyLocationTemplateMap& entry : _currencyLocationTemplateMaps)
        entry.currencyLocationTemplate = map.Map(entry.currencyLocationTemplate);
}

void NotEnoughCurrencyPopup::Reflect(Engine::TypeBuilder<NotEnoughCurrencyPopup>& t) {
    t.Name("NotEnoughCurrencyPopup")
        .Base<UI::Core::Popup>()
        .Field("_currentAmountLabel", &NotEnoughCurrencyPopup::_currentAmountLabel)
        .Field("_targetAmountLabel", &NotEnoughCurrencyPopup::_targetAmountLabel)
        .Field("_descriptionText", &NotEnoughCurrencyPopup::_descriptionText)
        .Field("_locationCellParents", &NotEnoughCurrencyPopup::_locationCellParents)
        .Field("_currencyLocationTemplateMaps", &NotEnoughCurrencyPopup::_currencyLocationTemplateMaps)
        .Method("InitializeType", &NotEnoughCurrencyPopup::InitializeType);
}

} // namespace Vellgate::Shop
