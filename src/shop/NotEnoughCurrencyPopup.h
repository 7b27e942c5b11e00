#pragma once
// The popup that explains a price the player cannot pay (the popup
// registry's notEnoughCurrencyPopup), opened by the UI system for every
// missing currency the shop does not sell. Least form: it explains the
// priority missing currency of its payload's cost with how much the player
// has (_currentAmountLabel, a plain number) against how much is needed
// (_targetAmountLabel, "/" and the count) and the line of
// "NotEnoughCurrencyDescriptionGetMoreHere" (_descriptionText); it has no
// buttons (the back key and the back bar close it).
//
// Places to earn more (ShownLocations): the missing kind's list
// (blueprint-like: Missions, Vaults, PlayersJourney; tokens: InRun,
// Missions, Vaults, PlayersJourney; research tokens: Missions, Vaults,
// PlayersJourney; skin tokens: DroneDelivery, SeasonPass, Missions; other
// kinds none), keeping the places with a template map entry that are open
// (INotEnoughCurrencyPlaces; without it only the run), sorted by
// CurrencyLocation and cut to three. Each showing replaces the cells of the
// last one under _locationCellParents with the templates of the first map
// entry of each place, placed as they are. A season-pass offer for the
// currency has no container yet: the popup shows none.
//
// Priority (GetPriorityMissingCurrency): none for an empty cost; else the
// first item, in cost order, of the first of these kinds the wallet cannot
// pay: blueprints (room and upgrade tokens among them), research tokens,
// tokens, keys, coins, skin tokens; when the wallet can pay all of those,
// the first item. An item without a currency is never one the wallet is
// asked about.
//
// Analytics: cause = the unaffordable items of the last showing joined by
// ";" (each "(countxkind)", the kind as CurrencyKind names it: "(5xBlueprint)"),
// result "Closed". onDismissed of the payload
// runs once the popup has been hidden.
//
// Logged at error level ("NotEnoughCurrencyPopup"), the popup left as it
// was: shown for coins or keys (the shop sells those: "A supported missing
// currency was not found (Blueprint, Research Token, Token).\nCall
// HandleNotEnoughCurrency in IUISystem instead").

#include "economy/records/CurrencyItem.h"
#include "economy/records/CurrencyKind.h"
#include "engine/reflect/Provider.h"
#include "shop/CurrencyLocationTemplateMap.h"
#include "ui/core/INotEnoughCurrencyPopup.h"
#include "ui/core/PopupOf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::Economy {
class ICurrencyKinds;
class IWallet;
} // namespace Vellgate::Economy

namespace Vellgate::Shop {

class INotEnoughCurrencyPlaces;

// What the popup is shown with: the cost the player cannot pay, and what
// runs once it is dismissed.
struct NotEnoughCurrencyPopupPayload {
    NotEnoughCurrencyPopupPayload() = default;
    explicit NotEnoughCurrencyPopupPayload(Economy::CurrencyItem item, std::function<void()> dismissed = nullptr)
        : cost{item}, onDismissed(std::move(dismissed)) {}
    explicit NotEnoughCurrencyPopupPayload(std::vector<Economy::CurrencyItem> items,
                                           std::function<void()> dismissed = nullptr)
        : cost(std::move(items)), onDismissed(std::move(dismissed)) {}
    std::vector<Economy::CurrencyItem> cost;
    std::function<void()> onDismissed;
};

class NotEnoughCurrencyPopup : public UI::Core::PopupOf<NotEnoughCurrencyPopupPayload>,
                               public UI::Core::INotEnoughCurrencyPopup {
public:
    using Payload = NotEnoughCurrencyPopupPayload;

    NotEnoughCurrencyPopup();
    // A copy (an instantiated template) takes the designer data only.
    NotEnoughCurrencyPopup(const NotEnoughCurrencyPopup& other);
    ~NotEnoughCurrencyPopup() override;

    Engine::Label* _currentAmountLabel = nullptr;
    Engine::Label* _targetAmountLabel = nullptr;
    Engine::Label* _descriptionText = nullptr;
    UI::Core::HorizontalLayout* _locationCellParents = nullptr;
    std::vector<CurrencyLocationTemplateMap> _currencyLocationTemplateMaps;

    // The places listed for a missing kind, before filtering.
    static std::vector<CurrencyLocation> LocationsOf(Economy::CurrencyKind kind);
    bool CanShowLocation(CurrencyLocation location) const;
    // The places a showing lists for a missing kind: open, sorted, at most three.
    std::vector<CurrencyLocation> ShownLocations(Economy::CurrencyKind kind) const;
    // The cells the last showing placed, in order.
    const std::vector<Engine::SceneObject*>& locationCells() const { return _locationCells; }

    std::optional<Economy::CurrencyItem>
    GetPriorityMissingCurrency(std::span<const Economy::CurrencyItem> cost) const override;
    void ShowForCost(std::vector<Economy::CurrencyItem> cost) override;

    std::string GetCauseString() const override;
    std::string GetResultString() const override { return _popupResult; }
    const std::vector<Economy::CurrencyItem>& missingCurrencies() const { return _missingCurrencies; }

    static void InitializeType(Engine::Provider<INotEnoughCurrencyPlaces> places);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NotEnoughCurrencyPopup>& t);

protected:
    void Showing() override;
    void Hid() override;

private:
    bool CanPay(const Economy::CurrencyItem& item) const;

    void ShowLocations(Economy::CurrencyKind kind);

    std::vector<Economy::CurrencyItem> _missingCurrencies;
    std::vector<Engine::SceneObject*> _locationCells;
    std::string _popupResult;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    static UI::Core::ViewService<Economy::IWallet> _wallet;
    static UI::Core::ViewService<Economy::ICurrencyKinds> _kinds;
};

} // namespace Vellgate::Shop
