/*
 * Checks text tables and content files against the registered text keys and collects what it finds
 * as problems. Run first checks each loadable table alone, then walks the content files in sorted
 * order, scanning them for text keys and checking each LocalizationData asset. The keys found are
 * gathered on the way and compared with the default language's table only at the end, because that
 * table may come from any of the files. Files and tables that fail to load are skipped, so one
 * broken file does not stop the rest.
 */
#include "localization/LocalizationChecks.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/TextTable.h"
#include "engine/base/TextFormat.h"
#include "engine/json/ValueDictionary.h"
#include "engine/platform/CultureInfo.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/LegalTextData.h"
#include "localization/Locale.h"
#include "localization/LocalizationData.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Vellgate::Localization {

namespace {

using JsonValue = Engine::Json::Value;
// An entry's textAsset must start with this; what follows is the language passed to LoadTextTable,
// so "Localization/de" loads "de".
constexpr std::string_view TextPrefix = "Localization/";

// Walks a stored value by its registered type and reports every
// StringIDKey whose key is no StringID.
class KeyScanner {
public:
    // Every known key content names, with where: "<file>: <type>.<field>".
    struct Use {
        std::string key;
        std::string user;
    };

    // Made anew for each file, while problems and uses are the caller's lists and grow across
    // files; both must outlive the scanner.
    KeyScanner(Engine::TypeRegistry& registry, std::vector<Engine::ContentProblem>& problems, std::string file,
               std::vector<Use>& uses)
        : _registry(registry), _keyType(registry.Get<StringIDKey>()), _problems(problems), _file(std::move(file)),
          _uses(uses) {}

    // Searches data whose type is not known yet. A dictionary with a string "type" and a "fields"
    // entry switches to the typed walk if the registry knows the name; everything else is searched
    // recursively.
    void ScanAny(const JsonValue& node) {
        if (node.isDictionary()) {
            const JsonValue* type = node.Find("type");
            const JsonValue* fields = node.Find("fields");
            if (type != nullptr && type->isString() && fields != nullptr) {
                if (const Engine::TypeInfo* info = _registry.FindByName(type->asString())) {
                    ScanTyped(*fields, *info, type->asString());
                }
            }
            for (const auto& [name, child] : node.asDictionary()) {
                // "fields" is left to ScanTyped; walking it here too could report the same key
                // twice.
                if (name != "fields") ScanAny(child);
            }
        } else if (node.isList()) {
            for (const auto& child : node.asList())
                ScanAny(child);
        }
    }

private:
    // Follows value and type side by side, extending where by each field name: a field "title" in
    // a type "Menu" is reported as "Menu.title".
    void ScanTyped(const JsonValue& value, const Engine::TypeInfo& type, const std::string& where) {
        // Types are compared by address, so the registry has to yield one TypeInfo object per
        // type.
        if (&type == &_keyType) {
            const JsonValue* key = value.Find("_key");
            if (key != nullptr && key->isString()) {
                const std::string& name = key->asString();
                // An empty key is allowed and recorded nowhere. An unknown key becomes a problem
                // now; a known one is kept for the comparison with the default table.
                if (!name.empty() && !StringID::Contains(name)) {
                    _problems.push_back({_file, _file + ": " + where + ": unknown text key '" + name + "'"});
                } else if (!name.empty()) {
                    _uses.push_back({name, _file + ": " + where});
                }
            }
            return;
        }
        // An optional adds nothing to the path; the value is scanned directly as its inner type.
        if (const auto* optional = type.optional()) {
            ScanTyped(value, optional->valueType(), where);
        } else if (const auto* sequence = type.sequence(); sequence && value.isList()) {
            // Elements share the path of their list, so a problem names the field but not the
            // index.
            for (const auto& element : value.asList())
                ScanTyped(element, sequence->elementType(), where);
        } else if (value.isDictionary() && !value.Find("$asset") && !value.Find("$obj")) {
            // Dictionaries with "$asset" or "$obj" are not entered. Names that the type has no
            // field for are skipped, since there is no type to scan them by.
            for (const auto& [name, child] : value.asDictionary()) {
                if (const Engine::FieldInfo* field = type.FindField(name)) {
                    ScanTyped(child, field->type(), where + "." + name);
                }
            }
        }
    }

    Engine::TypeRegistry& _registry;
    const Engine::TypeInfo& _keyType;
    std::vector<Engine::ContentProblem>& _problems;
    std::string _file;
    std::vector<Use>& _uses;
};

std::optional<Engine::TextTable> TryTable(const Engine::AssetDatabase& database, std::string_view language) {
    try {
        return database.LoadTextTable(language);
    } catch (const std::exception&) {
        // The engine's content check reports a broken table already.
        return std::nullopt;
    }
}

// The default language's table is the first enabled entry's; it is
// returned as reference (with its file) when none was found before.
void CheckLocalizationData(Engine::AssetDatabase& database, const std::string& path, const std::string& file,
                           std::vector<Engine::ContentProblem>& problems,
                           std::optional<Engine::TextTable>& defaultTable, std::string& defaultFile) {
    // May throw for a broken asset; Run catches that, and problems added before the throw stay in
    // the list.
    auto data = database.Load<LocalizationData>(path);
    std::optional<Engine::TextTable> reference;
    for (std::size_t i = 0; i < data->_languageInfo.size(); ++i) {
        const SerializableLocale& entry = data->_languageInfo[i];
        const std::string where = file + ": language entry " + std::to_string(i);
        const Locale locale = Locale::Create(entry.language, entry.region, {}, entry.nativeName);
        // Tested before isEnabled, so a disabled entry still needs a valid culture name.
        if (!locale.IsValid() || !Engine::CultureInfo::IsCultureName(locale.combined())) {
            problems.push_back({file, where + ": '" + entry.language + "', '" + entry.region + "' is no culture name"});
            continue;
        }
        if (!entry.isEnabled) continue;
        const std::string_view textPath = entry.textAsset;
        // substr cuts at the end of a short path, so a path shorter than the prefix simply
        // compares unequal.
        if (textPath.substr(0, TextPrefix.size()) != TextPrefix || !database.Exists(textPath)) {
            problems.push_back({file, where + ": no text table '" + entry.textAsset + "'"});
            continue;
        }
        const auto table = TryTable(database, textPath.substr(TextPrefix.size()));
        if (!table) continue;
        // The first enabled entry whose table loads becomes the reference for this asset. It skips
        // the comparison below, which would only compare it with itself.
        if (!reference) {
            reference = table;
            // Set once over all files: a second LocalizationData still uses its own reference but
            // leaves the default table alone.
            if (!defaultTable) {
                defaultTable = table;
                defaultFile = (database.root() / (std::string(textPath) + ".json")).generic_string();
            }
            continue;
        }
        // Checked in one direction only: keys that this table has beyond the reference are not
        // reported here.
        for (const auto& key : LocalizationChecks::MissingKeys(*reference, *table)) {
            problems.push_back({file, where + " (" + locale.combined() + "): lacks the text '" + key + "'"});
        }
    }
    if (data->legalTextData && !data->legalTextData->_fallbackLanguage) {
        problems.push_back({file, file + ": its legal texts have no fallback legal language"});
    }
}

} // namespace

std::vector<std::string> LocalizationChecks::UnknownKeys(const Engine::TextTable& table) {
    std::vector<std::string> unknown;
    for (const auto& [key, text] : table.entries()) {
        if (!StringID::Contains(key)) unknown.push_back(key);
    }
    return unknown;
}

std::vector<std::string> LocalizationChecks::MissingKeys(const Engine::TextTable& reference,
                                                         const Engine::TextTable& table) {
    std::vector<std::string> missing;
    for (const auto& [key, text] : reference.entries()) {
        if (!table.Find(key)) missing.push_back(key);
    }
    return missing;
}

std::vector<TextKeyUse> LocalizationChecks::MissingUses(const Engine::TextTable& table,
                                                        std::span<const TextKeyUse> uses) {
    std::vector<TextKeyUse> missing;
    // The null test comes first, so a use without a key is skipped before the key is looked up.
    for (const TextKeyUse& use : uses)
        if (use.key && StringID::Contains(use.key) && !table.Find(use.key)) missing.push_back(use);
    return missing;
}

std::vector<std::string> LocalizationChecks::MalformedTexts(const Engine::TextTable& table) {
    // More arguments than any text takes, so only a placeholder that does
    // not parse (or names an argument beyond them) fails.
    static const std::array<Engine::FormatArg, 16> args = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::string> malformed;
    std::string out;
    std::string error;
    for (const auto& [key, text] : table.entries()) {
        // The buffer is reused for each text and its content is never read; only success or the
        // error message counts.
        out.clear();
        if (!Engine::TryFormatTo(out, text, args, &error)) malformed.push_back(key + ": " + error);
    }
    return malformed;
}

std::vector<Engine::ContentProblem> LocalizationChecks::Run(Engine::AssetDatabase& database,
                                                            std::span<const TextKeyUse> lookups) {
    std::vector<Engine::ContentProblem> problems;
    std::optional<Engine::TextTable> english;
    std::string englishFile;
    // Covers the tables the database lists, whether or not a LocalizationData entry names them.
    for (const auto& language : database.AvailableLanguages()) {
        const auto table = TryTable(database, language);
        if (!table) continue;
        const std::string file =
            (database.root() / Engine::AssetDatabase::TextFolder / (language + ".json")).generic_string();
        for (const auto& key : UnknownKeys(*table)) {
            problems.push_back({file, file + ": unknown text key '" + key + "'"});
        }
        for (const auto& malformed : MalformedTexts(*table)) {
            problems.push_back({file, file + ": the text " + malformed});
        }
    }
    // Filled by the scanners of all files and read after the loop, when the default table is
    // settled.
    std::vector<KeyScanner::Use> contentUses;
    std::optional<Engine::TextTable> defaultTable;
    std::string defaultFile;

    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code forms, a directory that cannot be opened or advanced ends the walk
    // without an exception, and the files found so far are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(database.root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the order of problems, and the asset that
    // supplies the default table, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto relative = std::filesystem::relative(path, database.root());
        // The tables directly in the text folder had their pass above. Files in its subfolders
        // have another parent path and are scanned.
        if (relative.parent_path() == Engine::AssetDatabase::TextFolder) continue;
        const std::string file = path.generic_string();
        JsonValue root;
        try {
            root = Engine::ContentFile::Parse(Engine::ContentFile::Read(path, file), file);
        } catch (const std::exception&) {
            continue; // reported by the engine's check
        }
        KeyScanner(database.registry(), problems, file, contentUses).ScanAny(root);
        const JsonValue* type = root.Find("type");
        if (type != nullptr && type->isString() && type->asString() == "LocalizationData") {
            std::string assetPath = relative.generic_string();
            // Removes ".json", five characters that the extension filter guarantees:
            // "data/Texts.json" is loaded as "data/Texts".
            assetPath.resize(assetPath.size() - 5);
            try {
                CheckLocalizationData(database, assetPath, file, problems, defaultTable, defaultFile);
            } catch (const std::exception&) {
                // A broken asset is the engine check's to report.
            }
        }
    }
    // Without language data the English table stands in for the default.
    if (!defaultTable) {
        defaultTable = TryTable(database, "en");
        defaultFile = (database.root() / Engine::AssetDatabase::TextFolder / "en.json").generic_string();
    }
    // With no table to compare against, the lookups and content keys go unchecked, but the
    // problems found so far are returned.
    if (!defaultTable) return problems;
    for (const TextKeyUse& use : MissingUses(*defaultTable, lookups)) {
        problems.push_back(
            {defaultFile, defaultFile + ": lacks the text '" + use.key + "' that " + use.user + " looks up"});
    }
    // Holds only keys that passed StringID::Contains, so a key already reported as unknown is not
    // reported again as lacking. A key used in several places gives one problem per use.
    for (const KeyScanner::Use& use : contentUses) {
        if (defaultTable->Find(use.key)) continue;
        problems.push_back(
            {defaultFile, defaultFile + ": lacks the text '" + use.key + "' that " + use.user + " names"});
    }
    return problems;
}

} // namespace Vellgate::Localization
