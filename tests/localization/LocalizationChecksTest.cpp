/*
 * Runs the text checks over small content trees written to a temporary folder, and then over the
 * shipped content. A test writes JSON tables, language entries and a KeyHolder asset, opens an
 * asset database on that folder and compares the problem messages with an exact, ordered list. The
 * part of each message up to its first ": " is cut off before comparing. The fixture's SetUp must
 * run first, since it registers the localization types that the written assets name.
 */
#include "localization/LocalizationChecks.h"

#include "LocalizationFixture.h"
#include "SourceTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"
#include "localization/TextKeyUses.h"

#include <fstream>
#include <unistd.h>

namespace Vellgate::Tests {
namespace {

using Localization::LocalizationChecks;
using Localization::StringIDKey;

// One single key and one list of keys, so the tests show that the checks find keys in both shapes
// of a reflected field. The registered names return in the messages as "KeyHolder.title" and
// "KeyHolder.names".
struct KeyHolder {
    StringIDKey title;
    std::vector<StringIDKey> names;
};

class LocalizationChecksTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        Engine::TypeRegistry::Default().Register<KeyHolder>([](Engine::TypeBuilder<KeyHolder>& t) {
            t.Name("KeyHolder").Field("title", &KeyHolder::title).Field("names", &KeyHolder::names);
        });
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the path, so it is emptied before each test as well as after it; a file
        // left by an aborted run would otherwise add problems of its own.
        _root = std::filesystem::temp_directory_path() / ("vellgate-text-checks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
    }
    void TearDown() override {
        std::filesystem::remove_all(_root);
        LocalizationFixture::TearDown();
    }
    // Takes a path relative to _root, with its extension, and creates the folders above it. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // a database is opened.
    void Write(const std::string& path, const std::string& text) {
        const auto file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Opens its own database, so all Write calls come before it. Only the text up to the first ":
    // " is dropped: "KeyHolder.title: unknown text key 'Titel'" keeps its own colon. The cut
    // counts on that separator being in every message.
    std::vector<std::string> Problems() {
        Engine::AssetDatabase database(_root);
        std::vector<std::string> messages;
        for (const auto& problem : LocalizationChecks::Run(database)) {
            messages.push_back(problem.message.substr(problem.message.find(": ") + 2));
        }
        return messages;
    }
    // Builds one element of _languageInfo as JSON text. The arguments go in unescaped, so they
    // must hold no quotes or backslashes. The table is named without ".json". Inside this class
    // the name hides the fixture header's struct Entry.
    static std::string Entry(const std::string& language, const std::string& region, bool enabled,
                             const std::string& table) {
        return R"({"nativeName": "", "textAsset": ")" + table + R"(", "isEnabled": )" + (enabled ? "true" : "false") +
               R"(, "language": ")" + language + R"(", "region": ")" + region + R"(", "extraRegions": []})";
    }

    std::filesystem::path _root;
};

// Each file holds one or two deliberate faults beside valid neighbours, so the test also shows
// what must stay unreported.
TEST_F(LocalizationChecksTest, RefusesUnknownKeysMissingTextsAndBrokenLanguageEntries) {
    Write("Localization/en.json", R"({"Score": "Score", "Achieved": "Achieved"})");
    Write("Localization/de.json", R"({"Score": "Punkte", "NotAKey": "?"})");
    Write("Localization/fr.json", R"({"Score": "Score"})");
    Write("Localization/Data/Legal.json", R"({"type": "LegalTextData", "fields": {"legalLanguages": []}})");
    // Entries count from 0 in the messages, so de is 1, e1 is 3 and it is 4. French (2) also lacks
    // 'Achieved' but is disabled, and is not reported. Entry 3 borrows the English table so that
    // its culture name is its only fault.
    Write("Localization/Data/LocalizationData.json",
          R"({"type": "LocalizationData", "fields": {"legalTextData": {"$asset": "Localization/Data/Legal"},
              "_languageInfo": [)" +
              Entry("en", "", true, "Localization/en") + "," + Entry("de", "", true, "Localization/de") + "," +
              Entry("fr", "", false, "Localization/fr") + "," + Entry("e1", "U$", true, "Localization/en") + "," +
              Entry("it", "", true, "Localization/it") + "]}}");
    // 'Titel' and 'Nope' are unknown keys. The empty key in the list counts as no key at all and
    // gives no problem.
    Write("Holder.json", R"({"type": "KeyHolder", "fields": {"title": {"_key": "Titel"},
                                "names": [{"_key": "Score"}, {"_key": ""}, {"_key": "Nope"}]}})");
    // The comparison covers order too: keys in text tables, then keys in assets, then the language
    // entries by index, and the legal texts last.
    const std::vector<std::string> expected = {
        "unknown text key 'NotAKey'",
        "KeyHolder.title: unknown text key 'Titel'",
        "KeyHolder.names: unknown text key 'Nope'",
        "language entry 1 (de): lacks the text 'Achieved'",
        "language entry 3: 'e1', 'U$' is no culture name",
        "language entry 4: no text table 'Localization/it'",
        "its legal texts have no fallback legal language",
    };
    EXPECT_EQ(Problems(), expected);
}

// English must hold every text built code looks up (named with the place
// that looks it up) and every text content names (named with its file and
// field), and no text may have a placeholder that does not parse.
TEST_F(LocalizationChecksTest, RefusesAnEnglishTableLackingALookedUpTextAndAMalformedPlaceholder) {
    // '{0' is never closed, while '{1} of {0:N0}' parses: placeholders may come in any order and
    // carry a format.
    Write("Localization/en.json", R"({"Score": "Score {0}", "Achieved": "{0", "Next": "{1} of {0:N0}"})");
    // 'Achieved' has a closing brace too many here. 'Next' drops both placeholders of the English
    // text, which is not reported, so the check looks at how each text parses and not at whether
    // the languages agree.
    Write("Localization/de.json", R"({"Score": "Punkte {0}", "Achieved": "{0} geschafft}", "Next": "Weiter"})");
    Write("Localization/Data/LocalizationData.json", R"({"type": "LocalizationData", "fields": {"_languageInfo": [)" +
                                                         Entry("en", "", true, "Localization/en") + "," +
                                                         Entry("de", "", true, "Localization/de") + "]}}");
    Write("Holder.json", R"({"type": "KeyHolder", "fields": {"title": {"_key": "StartRunButton"}, "names": []}})");
    // 'Score' is in the English table and passes. 'HighscoreLengthFormat' is a key that English
    // lacks, so it is reported with its place. 'Contains' is the name of a StringID function; it
    // gives no problem although English lacks it too.
    const Localization::TextKeyUse uses[] = {{"Score", "src/ui/run/Hud.cpp:12"},
                                             {"HighscoreLengthFormat", "src/app/Loading.cpp:40"},
                                             {"Contains", "x.cpp:1"}};
    Engine::AssetDatabase database(_root);
    std::vector<std::string> messages;
    for (const auto& problem : LocalizationChecks::Run(database, uses))
        messages.push_back(problem.message.substr(problem.message.find(": ") + 2));
    // The first two messages are equal because the cut prefix was what told the English table from
    // the German one. In the last, the holder's path stands after the first ": " and so survives
    // the cut.
    const std::vector<std::string> expected = {
        "the text Achieved: Input string was not in a correct format.",
        "the text Achieved: Input string was not in a correct format.",
        "lacks the text 'HighscoreLengthFormat' that src/app/Loading.cpp:40 looks up",
        "lacks the text 'StartRunButton' that " + (_root / "Holder.json").generic_string() + ": KeyHolder.title names",
    };
    EXPECT_EQ(messages, expected);
}

TEST_F(LocalizationChecksTest, TheShippedContentPassesAndEnglishHoldsTheKeysCodeLooksUp) {
    Engine::AssetDatabase database(TestSupport::ContentRoot());
    const auto uses = Localization::LookedUpTextKeys();
    // Guards against an empty or nearly empty list of lookups, with which the checks on uses below
    // would pass without having compared anything.
    EXPECT_GT(uses.size(), 50u) << "the build found the sources' lookups";
    const auto problems = LocalizationChecks::Run(database, uses);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front().message;
    const Engine::TextTable english = database.LoadTextTable("en");
    // The three checks are also called directly on the English table, so a failure here points at
    // the kind of problem.
    EXPECT_TRUE(LocalizationChecks::UnknownKeys(english).empty());
    EXPECT_TRUE(LocalizationChecks::MissingUses(english, uses).empty());
    EXPECT_TRUE(LocalizationChecks::MalformedTexts(english).empty());
}

} // namespace
} // namespace Vellgate::Tests
