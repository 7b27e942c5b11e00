/*
 * Answers a text key from the text service, or with the key itself when there is no service.
 */
#include "app/root/CrewTexts.h"

#include "localization/IStrings.h"

namespace Vellgate::App::Root {

std::string CrewTexts::Get(std::string_view key) const {
    if (!_strings) return std::string(key);
    return _strings->Get(key).value_or(std::string());
}

} // namespace Vellgate::App::Root
