// Cell text of the benchmark rows: the number and time forms, and long
// series cut into pieces a cell holds, at the separator where one is.
#include "debug/SpreadsheetParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

std::string Join(const std::vector<std::string>& pieces) {
    std::string whole;
    for (const auto& p : pieces)
        whole += p;
    return whole;
}

TEST(SpreadsheetParser, NumbersTakeOneDecimalAndNegativeFractionsNone) {
    const std::pair<double, const char*> cases[] = {
        {60.0, "60.0"}, {59.46, "59.5"}, {59.45, "59.5"}, {-2.3, "-2"}, {-2.0, "-2.0"}, {0.0, "0.0"}, {16.666, "16.7"},
    };
    for (const auto& [number, want] : cases)
        EXPECT_EQ(SpreadsheetParser::ParseValue(number), want) << number;
    EXPECT_EQ(SpreadsheetParser::ParseValue(Engine::DateTime(2026, 3, 7, 9, 4, 5)), "07-03-2026 09:04:05");
}

TEST(SpreadsheetParser, PiecesHoldAtMostTheCellShare) {
    struct Case {
        std::size_t length;
        std::size_t pieces;
    };
    // Without separators: cut at 45000.
    for (const Case c : {Case{0, 1}, Case{45000, 1}, Case{45001, 2}, Case{90000, 2}, Case{90001, 3}}) {
        const std::string text(c.length, '7');
        for (const auto& parts : {SpreadsheetParser::ParseValue(text), SpreadsheetParser::ParseValue(text, ';')}) {
            ASSERT_EQ(parts.size(), c.pieces) << c.length;
            EXPECT_EQ(Join(parts), text);
            for (std::size_t i = 0; i + 1 < parts.size(); ++i)
                EXPECT_EQ(parts[i].size(), SpreadsheetParser::PieceLimit);
        }
    }
}

TEST(SpreadsheetParser, SeriesSplitOnlyAtTheSeparator) {
    // Values of two lengths, so the windows end inside values.
    std::string series;
    for (int i = 0; i < 20001; ++i)
        series += (i % 3 == 0 ? "60.0;" : i % 3 == 1 ? "59.5;" : "123.4;");
    series.pop_back();
    const auto pieces = SpreadsheetParser::ParseValue(series, ';');
    ASSERT_GT(pieces.size(), 2u);
    EXPECT_EQ(Join(pieces), series);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), SpreadsheetParser::PieceLimit);
        if (i + 1 < pieces.size()) {
            EXPECT_EQ(pieces[i].back(), ';') << i;
        }
    }
    EXPECT_NE(pieces.back().back(), ';');
    // A separator exactly at the window's end keeps the whole window.
    const std::string edge = std::string(44999, '1') + ";" + "22";
    EXPECT_EQ(SpreadsheetParser::ParseValue(edge, ';'),
              (std::vector<std::string>{std::string(44999, '1') + ";", "22"}));
}

} // namespace
} // namespace Vellgate::Debug
