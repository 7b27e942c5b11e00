#pragma once
// Cell text for the benchmark spreadsheet: numbers with one decimal
// ("60.0", "59.5"; a negative number with a fraction without decimals,
// "-2"), times as "dd-MM-yyyy HH:mm:ss", and long texts cut into pieces a
// cell holds beside the formula around them (at most 45000 characters).
//
// Cutting at a separator ends each piece but the last just after the last
// separator inside its 45000-character window, so no value between two
// separators is split; a window without a separator is cut at 45000. Every
// piece holds at most 45000 characters and the pieces join back to the text.

#include "engine/base/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Debug {

class SpreadsheetParser {
public:
    SpreadsheetParser() = delete;

    static constexpr std::size_t WorksheetCellCharactersLimit = 50000;
    static constexpr std::size_t WorksheetCellCharactersReserved = 5000;
    static constexpr std::size_t PieceLimit = WorksheetCellCharactersLimit - WorksheetCellCharactersReserved;

    static std::string ParseValue(double number);
    static std::string ParseValue(const Engine::DateTime& time);
    static std::vector<std::string> ParseValue(std::string_view text);
    static std::vector<std::string> ParseValue(std::string_view text, char separator);
};

} // namespace Vellgate::Debug
