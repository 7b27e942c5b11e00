#pragma once
// An amount of one currency kind: the price, payment and reward unit of
// every feature. The count may be 0 or negative; nothing here checks it
// (the wallet refuses negative counts when spending). Text form
// "(count xkind)", e.g. "(5xCoins)".

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class CurrencyItem {
public:
    CurrencyItem() = default;
    CurrencyItem(CurrencyParameters* type, int count) : _type(type), _count(count) {}

    CurrencyParameters* type() const { return _type; }
    int count() const { return _count; }
    // The kind is a character token (false without a kind).
    bool isToken() const;
    std::string ToString() const;

    bool operator==(const CurrencyItem& other) const = default;

    static void Reflect(Engine::TypeBuilder<CurrencyItem>& t);

    // Stored fields; designer data sets them, code reads the accessors.
    CurrencyParameters* _type = nullptr;
    int _count = 0;
};

} // namespace Vellgate::Economy
