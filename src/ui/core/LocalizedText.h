#pragma once
// The texts views write into their labels, each looked up by its key (so
// the language's table decides every word drawn): the key's text, or the
// key's text with a number after it, the number grouped by thousands as
// the HUD shows numbers ("Score 12 345").
//
// Nothing here throws: a key the table lacks shows as the key itself (the
// text service's rule), an empty key as the empty text.

#include <string>
#include <string_view>

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {

class LocalizedText {
public:
    static std::string Of(const Localization::IStrings& strings, std::string_view key);
    static std::string WithNumber(const Localization::IStrings& strings, std::string_view key, int number);
};

} // namespace Vellgate::UI::Core
