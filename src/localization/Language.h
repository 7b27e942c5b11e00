#pragma once
// One supported language: its locale and its text file (absent only for the
// stand-by language the text service makes when no language exists).

#include "localization/Locale.h"

#include <memory>
#include <utility>

namespace Engine {
class TextAsset;
}

namespace Vellgate::Localization {

class Language {
public:
    Language(Locale locale, std::shared_ptr<const Engine::TextAsset> textAsset)
        : locale(std::move(locale)), textAsset(std::move(textAsset)) {}

    Locale locale;
    std::shared_ptr<const Engine::TextAsset> textAsset;
};

} // namespace Vellgate::Localization
