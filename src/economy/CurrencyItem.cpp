/*
 * Implements the parts of an amount that need the complete currency classes, namely the token test
 * and the text form.
 */
#include "economy/CurrencyItem.h"

#include "economy/TokenParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

bool CurrencyItem::isToken() const { return dynamic_cast<const TokenParameters*>(_type) != nullptr; }

// A missing currency is written as null, so a count of 5 gives "(5xnull)".
std::string CurrencyItem::ToString() const {
    return "(" + std::to_string(_count) + "x" + (_type ? _type->ToString() : std::string("null")) + ")";
}

void CurrencyItem::Reflect(Engine::TypeBuilder<CurrencyItem>& t) {
    t.Name("CurrencyItem").Field("_type", &CurrencyItem::_type).Field("_count", &CurrencyItem::_count);
}

} // namespace Vellgate::Economy
