#pragma once
// The flash deals of one four-hour period: when it ends and its free, video
// and conversion deals. Each Deal wraps an offer record with two callbacks
// the offers manager gives: isConsumed asks the saved record of the deal
// each time it is read, Consume marks that record consumed (for good: a
// consumed deal never turns unconsumed again within its period).

#include "engine/base/DateTime.h"
#include "shop/ShopOfferRecords.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vellgate::Shop {

class ShopFlashDeals {
public:
    template <class T>
    class Deal {
    public:
        Deal(const T* data, std::function<bool()> consumed, std::function<void()> consume)
            : _data(data), _consumed(std::move(consumed)), _consume(std::move(consume)) {}

        const T& data() const { return *_data; }
        bool isConsumed() const { return _consumed && _consumed(); }
        void Consume() const {
            if (_consume) _consume();
        }

    private:
        const T* _data;
        std::function<bool()> _consumed;
        std::function<void()> _consume;
    };

    ShopFlashDeals(Engine::DateTime expires, std::vector<Deal<FreeDeal>> freeDeals,
                   std::vector<Deal<AdFlashDeal>> adFlashDeals, std::vector<Deal<CurrencyConversion>> conversionDeals)
        : _expires(expires), _freeDeals(std::move(freeDeals)), _adFlashDeals(std::move(adFlashDeals)),
          _conversionDeals(std::move(conversionDeals)) {}

    Engine::DateTime expires() const { return _expires; }
    const std::vector<Deal<FreeDeal>>& freeDeals() const { return _freeDeals; }
    const std::vector<Deal<AdFlashDeal>>& adFlashDeals() const { return _adFlashDeals; }
    const std::vector<Deal<CurrencyConversion>>& conversionDeals() const { return _conversionDeals; }

private:
    Engine::DateTime _expires;
    std::vector<Deal<FreeDeal>> _freeDeals;
    std::vector<Deal<AdFlashDeal>> _adFlashDeals;
    std::vector<Deal<CurrencyConversion>> _conversionDeals;
};

} // namespace Vellgate::Shop
