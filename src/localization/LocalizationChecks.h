#pragma once
// The content rules of texts, on top of the engine's content check:
//   - every key of a text table (Localization/<code>.json) is a StringID;
//   - every StringIDKey that content holds (data assets, templates,
//     scenes) names a StringID, or is empty;
//   - every LocalizationData entry has a culture-name code and, when
//     enabled, an existing text table that lacks no key of the default
//     language's (English) table;
//   - every LegalTextData has its required fallback legal language;
//   - the default language's table (English) has every key that built code
//     looks up (lookups: the generated LookedUpTextKeys, naming the source
//     that looks it up) and every key content names (naming the file and
//     field);
//   - every text of every table has placeholders that parse ("{0" does
//     not), so a format never throws in front of the player.
// Each problem names its file. Needs the game's types registered.

#include "engine/assets/ContentCheck.h"
#include "localization/TextKeyUses.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
class TextTable;
} // namespace Engine

namespace Vellgate::Localization {

class LocalizationChecks {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database,
                                                   std::span<const TextKeyUse> lookups = {});
    // The table's keys that are no StringID, in the table's order.
    static std::vector<std::string> UnknownKeys(const Engine::TextTable& table);
    // The keys of reference that table lacks, in reference's order.
    static std::vector<std::string> MissingKeys(const Engine::TextTable& reference, const Engine::TextTable& table);
    // The uses whose key table lacks, in uses' order (keys that are no
    // StringID are not texts and are left out).
    static std::vector<TextKeyUse> MissingUses(const Engine::TextTable& table, std::span<const TextKeyUse> uses);
    // "key: why" for each text of table whose placeholders do not parse, in
    // the table's order.
    static std::vector<std::string> MalformedTexts(const Engine::TextTable& table);
};

} // namespace Vellgate::Localization
