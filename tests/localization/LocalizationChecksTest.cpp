#include "LocalizationFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/LocalizationChecks.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"

#include <fstream>
#include <unistd.h>

namespace Vellgate::Tests {
namespace {

using Localization::LocalizationChecks;
using Localization::StringIDKey;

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
        _root = std::filesystem::temp_directory_path() / ("vellgate-text-checks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
    }
    void TearDown() override {
        std::filesystem::remove_all(_root);
        LocalizationFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        const auto file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::vector<std::string> Problems() {
        Engine::AssetDatabase database(_root);
        std::vector<std::string> messages;
        for (const auto& problem : LocalizationChecks::Run(database)) {
            messages.push_back(problem.message.substr(problem.message.find(": ") + 2));
        }
        return messages;
    }
    static std::string Entry(const std::string& language, const std::string& region, bool enabled,
                             const std::string& table) {
        return R"({"nativeName": "", "textAsset": ")" + table + R"(", "isEnabled": )" + (enabled ? "true" : "false") +
               R"(, "language": ")" + language + R"(", "region": ")" + region + R"(", "extraRegions": []})";
    }

    std::filesystem::path _root;
};

TEST_F(LocalizationChecksTest, RefusesUnknownKeysMissingTextsAndBrokenLanguageEntries) {
    Write("Localization/en.json", R"({"Score": "Score", "Achieved": "Achieved"})");
    Write("Localization/de.json", R"({"Score": "Punkte", "NotAKey": "?"})");
    Write("Localization/fr.json", R"({"Score": "Score"})");
    Write("Localization/Data/Legal.json", R"({"type": "LegalTextData", "fields": {"legalLanguages": []}})");
    Write("Localization/Data/LocalizationData.json",
          R"({"type": "LocalizationData", "fields": {"legalTextData": {"$asset": "Localization/Data/Legal"},
              "_languageInfo": [)" +
              Entry("en", "", true, "Localization/en") + "," + Entry("de", "", true, "Localization/de") + "," +
              Entry("fr", "", false, "Localization/fr") + "," + Entry("e1", "U$", true, "Localization/en") + "," +
              Entry("it", "", true, "Localization/it") + "]}}");
    Write("Holder.json", R"({"type": "KeyHolder", "fields": {"title": {"_key": "Titel"},
                                "names": [{"_key": "Score"}, {"_key": ""}, {"_key": "Nope"}]}})");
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

TEST_F(LocalizationChecksTest, TheShippedContentPassesAndEnglishHoldsTheKeysCodeLooksUp) {
    Engine::AssetDatabase database("content");
    EXPECT_TRUE(LocalizationChecks::Run(database).empty());
    const Engine::TextTable english = database.LoadTextTable("en");
    EXPECT_TRUE(LocalizationChecks::UnknownKeys(english).empty());
    using Localization::StringID;
    for (const char* key : {StringID::ShorthandDays, StringID::ShorthandWeeks, StringID::ShorthandHours,
                            StringID::ShorthandMinutes, StringID::ShorthandSeconds, StringID::HighscoreLengthFormat,
                            StringID::StartRunButton}) {
        const std::string* text = english.Find(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

} // namespace
} // namespace Vellgate::Tests
