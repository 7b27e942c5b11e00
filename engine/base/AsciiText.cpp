/*
 * Compares, converts and trims text one byte at a time, without consulting the locale. The
 * equality test and the ordering fold case through the same helper, so two strings are equivalent
 * as map keys exactly when they compare equal ignoring case.
 */
#include "engine/base/AsciiText.h"

#include <algorithm>

namespace Engine {

namespace {

// Explicit ranges leave bytes above 127 alone, whether char is signed or not.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

bool AsciiText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string AsciiText::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

std::string AsciiText::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Upper(c);
    return out;
}

// Text made only of white space moves b up to e, so the second loop doesn't run and the result is
// empty.
std::string AsciiText::Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && Space(text[b]))
        ++b;
    while (e > b && Space(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

// A string that is a prefix of another, ignoring case, sorts first.
bool AsciiText::LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

} // namespace Engine
