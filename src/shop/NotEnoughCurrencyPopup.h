#pragma once
// The popup that explains a price the player cannot pay (the popup
// registry's notEnoughCurrencyPopup), opened by the UI system for every
// missing currency the shop does not sell. Least form: it explains the
// priority missing currency of its payload's cost with how much the player
// has (_currentAmountLabel, a plain number) against how much is needed
// (_targetAmountLabel, "/" and the count) and the line of
// "NotEnoughCurrencyDescriptionGetMoreHere" (_descriptionText); it has no
// buttons (the back key and the back bar close it). The shop issue gives it
// the currency's model, the places to earn more and the season-pass offer.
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
#include "ui/core/INotEnoughCurrencyPopup.h"
#include "ui/core/PopupOf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Economy {
class ICurrencyKinds;
class IWallet;
} // namespace Vellgate::Economy

namespace Vellgate::Shop {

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

    std::optional<Economy::CurrencyItem>
    GetPriorityMissingCurrency(std::span<const Economy::CurrencyItem> cost) const override;
    void ShowForCost(std::vector<Economy::CurrencyItem> cost) override;

    std::string GetCauseString() const override;
    std::string GetResultString() const override { return _popupResult; }
    const std::vector<Economy::CurrencyItem>& missingCurrencies() const { return _missingCurrencies; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NotEnoughCurrencyPopup>& t);

protected:
    void Showing() override;
    void Hid() override;

private:
    bool CanPay(const Economy::CurrencyItem& item) const;

    std::vector<Economy::CurrencyItem> _missingCurrencies;
    std::string _popupResult;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    static UI::Core::ViewService<Economy::IWallet> _wallet;
    static UI::Core::ViewService<Economy::ICurrencyKinds> _kinds;
};

} // namespace Vellgate::Shop
