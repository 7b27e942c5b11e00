/*
 * Turns numbers, times and long texts into cell text, cutting the texts either at a fixed length
 * or just after a separator.
 */
#include "debug/SpreadsheetParser.h"

#include "engine/base/TextFormat.h"

#include <cmath>

namespace Vellgate::Debug {

std::string SpreadsheetParser::ParseValue(double number) {
    // fmod keeps the sign of its dividend: -2.5 gives -0.5 and takes the format without decimals,
    // while -2.0 gives -0.0, which is not below zero, and keeps one decimal.
    return Engine::Format(std::fmod(number, 1.0) < 0.0 ? "{0:0}" : "{0:0.0}", number);
}

std::string SpreadsheetParser::ParseValue(const Engine::DateTime& time) { return time.ToString("dd-MM-yyyy HH:mm:ss"); }

std::vector<std::string> SpreadsheetParser::ParseValue(std::string_view text) {
    std::vector<std::string> pieces;
    // The body runs before the test, so an empty text still yields one empty piece.
    do {
        const std::size_t length = std::min(text.size(), PieceLimit);
        pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    } while (!text.empty());
    return pieces;
}

std::vector<std::string> SpreadsheetParser::ParseValue(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (text.size() > PieceLimit) {
        // Searching back from index 44999 keeps the piece, separator included, within 45000; a
        // separator at index 0 still removes one character, so the loop advances.
        std::size_t length = text.rfind(separator, PieceLimit - 1);
        length = length == std::string_view::npos ? PieceLimit : length + 1;
        pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace Vellgate::Debug
