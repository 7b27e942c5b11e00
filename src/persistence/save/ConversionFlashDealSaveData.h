#pragma once
// One currency-conversion flash deal of the current period. Immutable:
// built through its constructor (also when read from the save); Consumed
// makes a copy with the flag replaced.

#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class ConversionFlashDealSaveData {
public:
    ConversionFlashDealSaveData() = default;
    ConversionFlashDealSaveData(int fromAmount, std::string fromCurrency, int toAmount, std::string toCurrency,
                                bool consumed)
        : _fromAmount(fromAmount), _fromCurrency(std::move(fromCurrency)), _toAmount(toAmount),
          _toCurrency(std::move(toCurrency)), _consumed(consumed) {}

    int fromAmount() const { return _fromAmount; }
    const std::string& fromCurrency() const { return _fromCurrency; }
    int toAmount() const { return _toAmount; }
    const std::string& toCurrency() const { return _toCurrency; }
    bool consumed() const { return _consumed; }
    ConversionFlashDealSaveData Consumed(bool value) const {
        return ConversionFlashDealSaveData(_fromAmount, _fromCurrency, _toAmount, _toCurrency, value);
    }

    friend bool operator==(const ConversionFlashDealSaveData&, const ConversionFlashDealSaveData&) = default;

    static void Reflect(Engine::TypeBuilder<ConversionFlashDealSaveData>& t);

private:
    int _fromAmount = 0;
    std::string _fromCurrency;
    int _toAmount = 0;
    std::string _toCurrency;
    bool _consumed = false;
};

} // namespace Vellgate::Persistence::Save
