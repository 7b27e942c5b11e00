/*
 * Run-time counterparts of the header's templates; a type added to one form must be added to the
 * other.
 */
#include "core/util/TypeExtensions.h"

namespace Vellgate::Core::Util {

bool TypeExtensions::IsNumericWithDecimal(std::type_index type) {
    return type == typeid(float) || type == typeid(double);
}

bool TypeExtensions::IsNumeric(std::type_index type) {
    // long and long long stand beside the fixed-width types because std::int64_t can name only one
    // of them, and typeid tells them apart even at equal width.
    return type == typeid(std::int8_t) || type == typeid(std::uint8_t) || type == typeid(std::int16_t) ||
           type == typeid(std::uint16_t) || type == typeid(std::int32_t) || type == typeid(std::uint32_t) ||
           type == typeid(std::int64_t) || type == typeid(std::uint64_t) || type == typeid(long long) ||
           type == typeid(unsigned long long) || type == typeid(long) || type == typeid(unsigned long) ||
           IsNumericWithDecimal(type);
}

} // namespace Vellgate::Core::Util
