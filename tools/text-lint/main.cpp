// vellgate-text-lint [content-dir]: for every text table other than the
// English one, prints the keys it lacks that English has, and in every
// table the keys that are no text key of the game; translators work down
// this list. Exit status 1 when a table cannot be read, else 0.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "localization/LocalizationChecks.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: vellgate-text-lint [content-dir]\n");
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : Engine::AssetDatabase::DefaultRoot;
    using Vellgate::Localization::LocalizationChecks;
    try {
        Engine::AssetDatabase database(root);
        const Engine::TextTable english = database.LoadTextTable("en");
        int status = 0;
        for (const auto& language : database.AvailableLanguages()) {
            Engine::TextTable table;
            try {
                table = database.LoadTextTable(language);
            } catch (const std::exception& error) {
                std::printf("%s: unreadable: %s\n", language.c_str(), error.what());
                status = 1;
                continue;
            }
            const auto missing =
                language == "en" ? std::vector<std::string>{} : LocalizationChecks::MissingKeys(english, table);
            const auto unknown = LocalizationChecks::UnknownKeys(table);
            std::printf("%s: %zu missing, %zu unknown\n", language.c_str(), missing.size(), unknown.size());
            for (const auto& key : missing)
                std::printf("  missing %s\n", key.c_str());
            for (const auto& key : unknown)
                std::printf("  unknown %s\n", key.c_str());
        }
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellgate-text-lint: %s\n", error.what());
        return 1;
    }
}
