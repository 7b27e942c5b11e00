#pragma once
// An amount of one currency kind: the price, payment and reward unit of
// every feature. The count may be 0 or negative; nothing here checks it
// (the wallet refuses negative counts when spending). Text form
// "(count xkind)", e.g. "(5xCoins)".
//
// A record of the records module so that the priced data of the modules
// below the economy (the crew's level rows, the hideout's room prices) can
// hold prices. The kind is only named here: its text form and the record's
// registration are instantiated where the kinds are known (the economy).

#include <string>

namespace Vellgate::Economy {

class CurrencyParameters;

class CurrencyItem {
public:
    CurrencyItem() = default;
    CurrencyItem(CurrencyParameters* type, int count) : _type(type), _count(count) {}

    CurrencyParameters* type() const { return _type; }
    int count() const { return _count; }
    template <class Kind = CurrencyParameters>
    std::string ToString() const {
        const auto* kind = static_cast<const Kind*>(_type);
        return "(" + std::to_string(_count) + "x" + (kind ? kind->ToString() : std::string("null")) + ")";
    }

    bool operator==(const CurrencyItem& other) const = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CurrencyItem").Field("_type", &CurrencyItem::_type).Field("_count", &CurrencyItem::_count);
    }

    // Stored fields; designer data sets them, code reads the accessors.
    CurrencyParameters* _type = nullptr;
    int _count = 0;
};

} // namespace Vellgate::Economy
