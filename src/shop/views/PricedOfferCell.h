#pragma once
// The base of the shop's cells sold for soft currency (conversions and
// vault deals): the price as a plain integer with the paying currency's
// icon, in the normal colour when the wallet can pay it and in the
// unaffordable one otherwise, and the wallet, UI system and piggy bank a
// tap spends and celebrates through.

#include "engine/base/Color.h"
#include "shop/views/ShopOfferCell.h"

#include <memory>

namespace Vellgate::Economy {
class Wallet;
}

namespace Vellgate::Shop::Views {

class PricedOfferCell : public ShopOfferCell {
public:
    PricedOfferCell() = default;
    PricedOfferCell(const PricedOfferCell& other);

    // Designer data.
    Engine::Label* _priceLabel = nullptr;
    Engine::Image* _priceImage = nullptr;
    Engine::Color _normalPriceColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _insufficientFundsColor{0.9f, 0.3f, 0.3f, 1.0f};

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PricedOfferCell>& t);

protected:
    void Bind(std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
              std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank);
    void DrawPrice(const Economy::CurrencyItem& price);

    Economy::Wallet* wallet() const { return _wallet.get(); }
    UI::Core::IUISystem* ui() const { return _ui; }
    LiveOps::Progression::IPiggyBankService* piggyBank() const { return _piggyBank.get(); }

private:
    std::shared_ptr<Economy::Wallet> _wallet;
    UI::Core::IUISystem* _ui = nullptr;
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> _piggyBank;
};

} // namespace Vellgate::Shop::Views
