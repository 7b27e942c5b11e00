#pragma once
// One free (or video-paid) flash deal of the current period. Immutable:
// built through its constructor (also when read from the save); Consumed
// makes a copy with the flag replaced.

#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class FreeFlashDealSaveData {
public:
    FreeFlashDealSaveData() = default;
    FreeFlashDealSaveData(int amount, std::string currency, bool consumed)
        : _amount(amount), _currency(std::move(currency)), _consumed(consumed) {}

    int amount() const { return _amount; }
    // The stored identifier of the currency.
    const std::string& currency() const { return _currency; }
    bool consumed() const { return _consumed; }
    FreeFlashDealSaveData Consumed(bool value) const { return FreeFlashDealSaveData(_amount, _currency, value); }

    friend bool operator==(const FreeFlashDealSaveData&, const FreeFlashDealSaveData&) = default;

    static void Reflect(Engine::TypeBuilder<FreeFlashDealSaveData>& t);

private:
    int _amount = 0;
    std::string _currency;
    bool _consumed = false;
};

} // namespace Vellgate::Persistence::Save
