#pragma once
// The one reading of a custom date or time format ("dd MMM yyyy",
// "hh':'mm"), shared by DateTime's and TimeSpan's formatting and
// DateTime's exact parsing, which give the letters their meaning.
//
// Walk hands each token to visit, in order, until visit answers false:
// a run of one unquoted character (its letter and how often it repeats; a
// pattern letter or not, as the reader decides), or literal text: quoted
// text ('...' or "...", a backslash inside escaping the next character),
// a backslash-escaped character. "%x" is the one-letter run of x.
// Walk answers whether it went to the end.
//
// Fails: FormatError for an unmatched quote ("Cannot find a matching quote
// character for the character '''."), a trailing backslash, "%%" and a
// trailing "%".

#include "engine/base/Errors.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::CustomFormat {

struct Token {
    bool literal = false;
    // A run: its character and length.
    char letter = '\0';
    int count = 0;
    // Literal text.
    std::string_view text;
};

template <class Visit>
bool Walk(std::string_view format, Visit&& visit) {
    std::string quoted;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        Token token;
        if (c == '\'' || c == '"') {
            quoted.clear();
            std::size_t end = i + 1;
            while (end < format.size() && format[end] != c) {
                if (format[end] == '\\' && ++end >= format.size()) throw FormatError();
                quoted.push_back(format[end]);
                ++end;
            }
            if (end >= format.size())
                throw FormatError(std::string("Cannot find a matching quote character for the character '") + c + "'.");
            token.literal = true;
            token.text = quoted;
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) throw FormatError();
            token.literal = true;
            token.text = format.substr(i + 1, 1);
            i += 2;
        } else if (c == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatError();
            token.letter = format[i + 1];
            token.count = 1;
            i += 2;
        } else {
            std::size_t end = i;
            while (end < format.size() && format[end] == c)
                ++end;
            token.letter = c;
            token.count = static_cast<int>(end - i);
            i = end;
        }
        if (!visit(token)) return false;
    }
    return true;
}

} // namespace Engine::CustomFormat
