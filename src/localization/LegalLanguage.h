#pragma once
// The legal texts for a set of locales (affectedLocales, combined codes
// such as "de-AT" or "de"), with the culture their numbers and dates are
// formatted in (_localeId).
//
// Designer operations: ImportLocalePaste adds the blank-separated codes of
// the paste text that are not listed yet; ImportValuePaste gives term i the
// paste's non-blank line i. Both clear the paste text when they are done.
// Fails: ImportValuePaste with fewer lines than terms throws
// ArgumentOutOfRangeError("index") after the lines it has were assigned and
// keeps the paste text; GetCulture throws the culture lookup's
// ArgumentError for a _localeId that is no culture name.

#include "localization/Term.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class CultureInfo;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {

class LegalLanguage {
public:
    std::string id;
    std::string _localeId;
    std::vector<std::string> affectedLocales;
    std::string _pasteLocaleList;
    std::string _pasteTermValues;
    std::vector<Term> terms;

    // The value of the first term with the key; the empty text when no term
    // has it or its value is absent.
    std::string operator[](std::string_view key) const;
    Engine::CultureInfo GetCulture() const;

    void ImportLocalePaste();
    void ImportValuePaste();
    // Keeps id equal to the asset's name.
    void Validate(std::string_view assetName) { id = assetName; }

    static void Reflect(Engine::TypeBuilder<LegalLanguage>& t);
};

} // namespace Vellgate::Localization
