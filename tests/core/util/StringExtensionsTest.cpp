/*
 * Pins down the text, type and path helpers, mostly with tables that pair an input with its exact
 * result. The string cases fix how null, blank and non-ASCII text is treated, and the type cases
 * run both at compile time and through typeid. The path cases treat both kinds of slash as equal
 * and turn relative paths into absolute ones and back. The commands that open a desktop file
 * browser are tested in development builds only.
 */
#include "core/util/StringExtensions.h"

#include "core/util/PathExtensions.h"
#include "core/util/TypeExtensions.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Vellgate::Core::Util::PathExtensions;
using Vellgate::Core::Util::StringComparison;
using Vellgate::Core::Util::StringExtensions;
using Vellgate::Core::Util::TypeExtensions;

TEST(StringExtensionsTest, NullEmptyAndWhiteSpace) {
    // Null is passed as a typed C string, and counts as both empty and blank.
    const char* absent = nullptr;
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::string(" ")));
    // Unicode spaces such as U+00A0 and U+3000 count as blank, but the zero width space U+200B
    // doesn't.
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"\t\t", true}, {" \n\r ", true}, {"\u00A0\u2009\u3000", true}, {" a ", false}, {"\u200B", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::IsNullOrWhiteSpace(text), expected) << text;
    }
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(absent));
}

TEST(StringExtensionsTest, FilterWhiteSpaces) {
    // The ends are trimmed first, of tabs and Unicode spaces too, and then runs of spaces shrink
    // to one. In the second case the space after the tab survives because a tab, not a space,
    // comes before it.
    const std::pair<const char*, const char*> cases[] = {
        {"  a   b\t", "a b"},
        {"a  \t  b", "a \t b"}, // only spaces that follow a space go
        {"\u3000 x \u00A0", "x"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(StringExtensions::FilterWhiteSpaces(in), out) << in;
    }
    EXPECT_EQ(StringExtensions::FilterWhiteSpaces(static_cast<const char*>(nullptr)), "");
}

TEST(StringExtensionsTest, TitleCase) {
    // A hyphen starts a new word but an apostrophe doesn't, and letters after the first are
    // lowered, so WORLD becomes World.
    const std::pair<const char*, const char*> cases[] = {
        {"hello WORLD", "Hello World"},
        {"rooftops-run", "Rooftops-Run"},
        {"o'neil", "O'neil"},
        {"élan vital", "Élan Vital"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(StringExtensions::ToTitleCase(in), out) << in;
    }
}

TEST(StringExtensionsTest, ComparisonsAndContains) {
    EXPECT_TRUE(StringExtensions::Contains("Megacorp HQ", "corp", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("Megacorp HQ", "CORP", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("Megacorp HQ", "CORP", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::IsOneOf("b", {"a", "b"}));
    EXPECT_FALSE(StringExtensions::IsOneOf("B", {"a", "b"}));
    EXPECT_TRUE(StringExtensions::IsOneOf("b", std::vector<std::string>{"b"}));
    EXPECT_TRUE(StringExtensions::FastCompare("abc", "abc"));
    EXPECT_FALSE(StringExtensions::FastCompare("abc", "abC"));
    EXPECT_EQ(StringExtensions::Format("{0} of {1:N0}", 3, 12000), "3 of 12,000");
}

TEST(StringExtensionsTest, TruncateCountsUtf16UnitsAndKeepsCharactersWhole) {
    struct Case {
        const char* text;
        int length;
        const char* expected;
    };
    // Lengths are UTF-16 units, not UTF-8 bytes: the accented e takes two bytes but one unit. With
    // the emoji at two units, "a" plus the emoji needs 3, so a limit of 2 leaves just "a".
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 10, "abcdef"},
        {"", 3, ""},
        {"abc", 0, ""},
        {"h\u00E9llo", 2, "h\u00E9"},
        {"a\U0001F600b", 2, "a"}, // the emoji needs two units: left out whole
        {"a\U0001F600b", 3, "a\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::Truncate(c.text, c.length), c.expected) << c.text << " " << c.length;
    }
    // Zero is a valid length and gives an empty string; a negative one throws.
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), Engine::ArgumentOutOfRangeError);
}

TEST(TypeExtensionsTest, NumericTypes) {
    static_assert(TypeExtensions::IsNumeric<int>() && TypeExtensions::IsNumeric<std::uint8_t>());
    static_assert(TypeExtensions::IsNumeric<const double>() && TypeExtensions::IsNumericWithDecimal<float>());
    // Both are integral types in C++, yet neither counts as a number here, unlike std::uint8_t
    // above.
    static_assert(!TypeExtensions::IsNumeric<bool>() && !TypeExtensions::IsNumeric<char>());
    static_assert(!TypeExtensions::IsNumericWithDecimal<int>());
    EXPECT_TRUE(TypeExtensions::IsNumeric(typeid(std::int64_t)));
    EXPECT_TRUE(TypeExtensions::IsNumericWithDecimal(typeid(double)));
    EXPECT_FALSE(TypeExtensions::IsNumeric(typeid(std::string)));
    EXPECT_FALSE(TypeExtensions::IsNumeric(typeid(bool)));
}

TEST(PathExtensionsTest, SeparatorsAndNewlines) {
    // Backslashes are replaced one for one, so a doubled separator stays doubled.
    EXPECT_EQ(PathExtensions::UnifyDirectorySeparators("a\\b/c\\\\d"), "a/b/c//d");
    EXPECT_EQ(PathExtensions::UnifyNewlines("a\r\nb\rc\n"), "a\nb\nc\n");
    EXPECT_EQ(PathExtensions::UnifyNewlines("a\r\nb\rc\n", "\r\n"), "a\r\nb\r\nc\r\n");
    // A lone \r is one newline and the \r\n after it is another. Replacing \r and \n separately
    // would give three.
    EXPECT_EQ(PathExtensions::UnifyNewlines("\r\r\n"), "\n\n");
}

TEST(PathExtensionsTest, RelativeAndAbsolutePaths) {
    struct Case {
        const char* file;
        const char* base;
        const char* expected;
    };
    // The base is taken as a directory with or without a trailing slash, so ".." from
    // /work/game/data leads to /work/game. Climbing above the top isn't an error: the surplus
    // steps are dropped, and so is the leading slash.
    const Case toAbsolute[] = {
        {"Assets/x.json", "/work/game/", "/work/game/Assets/x.json"},
        {"../Assets/x.json", "/work/game/data", "/work/game/Assets/x.json"},
        {"..\\..\\x.json", "/work/game/data", "/work/x.json"},
        {"../../../../../x", "/a", "x"},
    };
    for (const Case& c : toAbsolute) {
        EXPECT_EQ(PathExtensions::RelativeToAbsolutePath(c.file, c.base), c.expected) << c.file;
    }
    // From /work/game/data the shared part is /work, so two steps up come first and then
    // other/x.json. An empty base returns the path unchanged.
    const Case toRelative[] = {
        {"/work/game/Assets/x.json", "/work/game/", "Assets/x.json"},
        {"/work/other/x.json", "/work/game/data", "../../other/x.json"},
        {"C:\\work\\game\\x", "C:/work/game/", "x"},
        {"/work/game", "", "/work/game"},
    };
    for (const Case& c : toRelative) {
        EXPECT_EQ(PathExtensions::AbsoluteToRelativePath(c.file, c.base), c.expected) << c.file;
    }
}

#if defined(VG_DEVELOPMENT_BUILD)
TEST(PathExtensionsTest, ExplorerCommandsPassThePathAsOneArgument) {
    using D = PathExtensions::Desktop;
    // Quotes, spaces and a semicolon must come through unaltered inside a single list element,
    // with no quoting added.
    const std::string tricky = "/tmp/it's \"here\"; rm -rf ~";
    EXPECT_EQ(PathExtensions::ExplorerCommand(D::MacOS, tricky, true),
              (std::vector<std::string>{"open", "-R", tricky}));
    EXPECT_EQ(PathExtensions::ExplorerCommand(D::MacOS, tricky, false), (std::vector<std::string>{"open", tricky}));
    // The /select, switch and the path form one argument here, whereas macOS takes -R as an
    // argument of its own. An unknown desktop gets an empty list.
    EXPECT_EQ(PathExtensions::ExplorerCommand(D::Windows, "C:\\a b", true),
              (std::vector<std::string>{"explorer.exe", "/select,C:\\a b"}));
    EXPECT_TRUE(PathExtensions::ExplorerCommand(D::Other, tricky, true).empty());
}
#endif

} // namespace
