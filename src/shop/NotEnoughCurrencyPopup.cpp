#include "shop/NotEnoughCurrencyPopup.h"

#include "core/logging/Log.h"
#include "economy/records/ICurrencyKinds.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"

#include <array>

namespace Vellgate::Shop {

using Economy::CurrencyItem;
using Economy::CurrencyKind;

UI::Core::ViewService<Economy::IWallet> NotEnoughCurrencyPopup::_wallet;
UI::Core::ViewService<Economy::ICurrencyKinds> NotEnoughCurrencyPopup::_kinds;

NotEnoughCurrencyPopup::NotEnoughCurrencyPopup()
    : _log(Vellgate::Core::Logging::Log::Create("NotEnoughCurrencyPopup")) {}

NotEnoughCurrencyPopup::NotEnoughCurrencyPopup(const NotEnoughCurrencyPopup& other)
    : UI::Core::PopupOf<NotEnoughCurrencyPopupPayload>(other), UI::Core::INotEnoughCurrencyPopup(other),
      _currentAmountLabel(other._currentAmountLabel), _targetAmountLabel(other._targetAmountLabel),
      _descriptionText(other._descriptionText), _log(Vellgate::Core::Logging::Log::Create("NotEnoughCurrencyPopup")) {}

NotEnoughCurrencyPopup::~NotEnoughCurrencyPopup() = default;

void NotEnoughCurrencyPopup::ShowForCost(std::vector<CurrencyItem> cost) { Show(Payload(std::move(cost))); }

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
    for (CurrencyKind kind : Order)
        for (const CurrencyItem& item : cost)
            if (kinds.KindOf(item.type()) == kind && !CanPay(item)) return item;
    return cost.front();
}

void NotEnoughCurrencyPopup::Showing() {
    UI::Core::Popup::Showing();
    _popupResult = "Closed";
    const std::optional<CurrencyItem> missing = GetPriorityMissingCurrency(payload().cost);
    if (!missing) return;
    const CurrencyKind kind = _kinds.get().KindOf(missing->type());
    if (kind == CurrencyKind::Coin || kind == CurrencyKind::Key) {
        _log->Error("A supported missing currency was not found (Blueprint, Research Token, Token).\n"
                    "Call HandleNotEnoughCurrency in IUISystem instead");
        return;
    }
    const int held = missing->type() ? _wallet.get().GetCurrencyAmount(*missing->type()) : 0;
    if (_currentAmountLabel) _currentAmountLabel->setText(std::to_string(held));
    if (_targetAmountLabel) _targetAmountLabel->setText("/" + std::to_string(missing->count()));
    if (_descriptionText)
        _descriptionText->setText(
            UI::Core::LocalizedText::Of(strings(), Localization::StringID::NotEnoughCurrencyDescriptionGetMoreHere));
    _missingCurrencies.clear();
    for (const CurrencyItem& item : payload().cost)
        if (!item.type() || !CanPay(item)) _missingCurrencies.push_back(item);
}

void NotEnoughCurrencyPopup::Hid() {
    UI::Core::Popup::Hid();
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
    return "Other";
}
} // namespace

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
}

void NotEnoughCurrencyPopup::Reflect(Engine::TypeBuilder<NotEnoughCurrencyPopup>& t) {
    t.Name("NotEnoughCurrencyPopup")
        .Base<UI::Core::Popup>()
        .Field("_currentAmountLabel", &NotEnoughCurrencyPopup::_currentAmountLabel)
        .Field("_targetAmountLabel", &NotEnoughCurrencyPopup::_targetAmountLabel)
        .Field("_descriptionText", &NotEnoughCurrencyPopup::_descriptionText);
}

} // namespace Vellgate::Shop
