/*
 * Holds a list of legal terms and turns pasted text into locale codes and term values. The two
 * imports share a pattern: they cut a paste field into pieces, store those in affectedLocales or
 * terms, then empty the field. Terms must exist before values are pasted, because values go to
 * them by position.
 */
#include "localization/LegalLanguage.h"

#include "engine/base/Errors.h"
#include "engine/platform/CultureInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/TermKeys.h"

#include <algorithm>

namespace Vellgate::Localization {

void Term::Reflect(Engine::TypeBuilder<Term>& t) {
    t.Name("Term").Field("key", &Term::key).Field("value", &Term::value);
}

void TermKeys::Reflect(Engine::TypeBuilder<TermKeys>& t) { t.Name("TermKeys").Field("keys", &TermKeys::keys); }

std::string LegalLanguage::operator[](std::string_view key) const {
    for (const Term& term : terms) {
        // The search stops at the first matching key, so a later duplicate is not reached even
        // when this value is absent.
        if (term.key == key) return term.value.value_or(std::string());
    }
    return {};
}

Engine::CultureInfo LegalLanguage::GetCulture() const { return Engine::CultureInfo::GetCultureInfo(_localeId); }

void LegalLanguage::ImportLocalePaste() {
    if (_pasteLocaleList.empty()) return;
    std::size_t start = 0;
    while (start <= _pasteLocaleList.size()) {
        // Each blank ends a piece, so "de-AT\r\nfr" gives "de-AT", an empty piece between \r and
        // \n, and "fr"; the empty one is skipped below.
        auto end = _pasteLocaleList.find_first_of(" \t\r\n", start);
        if (end == std::string::npos) end = _pasteLocaleList.size();
        std::string piece = _pasteLocaleList.substr(start, end - start);
        if (!piece.empty() &&
            std::find(affectedLocales.begin(), affectedLocales.end(), piece) == affectedLocales.end()) {
            affectedLocales.push_back(std::move(piece));
        }
        // After the last piece end is the size, so start becomes size + 1 and the loop ends.
        start = end + 1;
    }
    _pasteLocaleList.clear();
}

void LegalLanguage::ImportValuePaste() {
    if (_pasteTermValues.empty()) return;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= _pasteTermValues.size()) {
        auto end = _pasteTermValues.find('\n', start);
        if (end == std::string::npos) end = _pasteTermValues.size();
        std::string line = _pasteTermValues.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are dropped before counting, so an empty line cannot stand for an empty
        // value.
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::move(line));
        start = end + 1;
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The check runs per term, so earlier terms are already changed when it throws; surplus
        // lines are ignored.
        if (i >= lines.size()) throw Engine::ArgumentOutOfRangeError("index");
        terms[i].value = lines[i];
    }
    _pasteTermValues.clear();
}

void LegalLanguage::Reflect(Engine::TypeBuilder<LegalLanguage>& t) {
    t.Name("LegalLanguage")
        .Field("id", &LegalLanguage::id)
        .Field("_localeId", &LegalLanguage::_localeId)
        .Field("affectedLocales", &LegalLanguage::affectedLocales)
        .Field("_pasteLocaleList", &LegalLanguage::_pasteLocaleList)
        .Field("_pasteTermValues", &LegalLanguage::_pasteTermValues)
        .Field("terms", &LegalLanguage::terms);
}

} // namespace Vellgate::Localization
