// The diagnostics popup's rows as text: the value forms of its rows, each
// row's text form (the clipboard's lines), a value evaluated at every read,
// and a cell that takes only its own kind of row.
#include "debug/SecretCells.h"
#include "debug/SecretPopup.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Vellgate::Debug {
namespace {

// Checks the popup's row texts in two steps: the static formatting functions against a table of
// literal results, then the payloads and cells that show such texts. A payload holds a title and a
// function for its value, and one counter shared by the payloads tells how often that function
// ran. Cells take a payload through Init and ask it for its value again on Refresh.
TEST(SecretPopupText, ValueFormsOfTheRows) {
    using P = SecretPopup;
    struct Case {
        std::string got;
        std::string want;
    };
    // BenchmarkText tells a bare nullopt from an empty optional<bool>: the first reads as N/A, the
    // second as empty text. Merging the two cases would break one of these rows.
    const Case cases[] = {
        {P::VersionText("1.0.0", std::string("417")), "1.0.0 (417)"},
        {P::VersionText("1.0.0", std::nullopt), "1.0.0 (N/A)"},
        {P::OsVersionText(std::string("12"), std::nullopt), "12"},
        {P::OsVersionText(std::string("12"), std::string("beta")), "12 (beta)"},
        {P::InstallerText("Store", ""), "Store"},
        {P::InstallerText("Store", "market"), "Store (market)"},
        {P::BenchmarkText(std::nullopt), "N/A"},
        {P::BenchmarkText(std::optional<bool>()), ""},
        {P::BenchmarkText(std::optional<bool>(true)), "True"},
        {P::BenchmarkText(std::optional<bool>(false)), "False"},
        {P::UptimeText(Engine::TimeSpan(3, 4, 5, 6)), "3d 4h 5m 6s"},
        {P::UptimeText(Engine::TimeSpan(0, 0, 0, 9)), "0d 0h 0m 9s"},
        {P::DateText(Engine::DateTime(2026, 3, 7, 15, 4, 5)), "03/07/2026"},
        {P::SortableText(Engine::DateTime(2026, 3, 7, 15, 4, 5)), "2026-03-07T15:04:05"},
        {P::RectText(Engine::Rect(0, 12.5f, 1080, 1800)), "x:0, y:12.5, w:1080, h:1800"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(SecretPopupText, RowsReadTheirValueAtEveryUseAndCellsTakeTheirOwnKind) {
    int calls = 0;
    auto counted = [&calls] { return std::to_string(++calls); };
    const SecretSinglePayload single("Total Runs", counted);
    EXPECT_EQ(single.ToString(), "Total Runs: 1");
    EXPECT_EQ(single.ToString(), "Total Runs: 2") << "never kept";
    const SecretDoublePayload pair(
        "DT", [] { return std::string("a"); }, "DT (UTC)", [] { return std::string("b"); });
    EXPECT_EQ(pair.ToString(), "DT: a\nDT (UTC): b");

    SecretSingleCell cell;
    cell.Init(std::make_shared<SecretSinglePayload>("Total Runs", counted));
    EXPECT_EQ(cell.payload->title, "Total Runs");
    // Two ToString calls and the one read in Init make 3, so reading the title costs no call.
    EXPECT_EQ(calls, 3) << "Init shows the value";
    cell.Refresh();
    EXPECT_EQ(calls, 4);
    SecretDoubleCell other;
    // The mismatch compiles, since Init accepts the pointer to a single payload, so the cell has
    // to refuse it at run time.
    EXPECT_THROW(other.Init(std::make_shared<SecretSinglePayload>("Total Runs", counted)), Engine::InvalidCastError);
}

} // namespace
} // namespace Vellgate::Debug
