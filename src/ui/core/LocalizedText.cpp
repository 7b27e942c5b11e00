/*
 * Builds label texts from a key lookup; a lookup that returns no value becomes the empty string,
 * so callers get a plain string in every case.
 */
#include "ui/core/LocalizedText.h"

#include "core/util/NumberExtensions.h"
#include "localization/IStrings.h"

namespace Vellgate::UI::Core {

std::string LocalizedText::Of(const Localization::IStrings& strings, std::string_view key) {
    return strings.Get(key).value_or(std::string());
}

// The separating space is added whatever the lookup returned.
std::string LocalizedText::WithNumber(const Localization::IStrings& strings, std::string_view key, int number) {
    return Of(strings, key) + " " + Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(number);
}

} // namespace Vellgate::UI::Core
