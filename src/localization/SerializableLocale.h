#pragma once
// One designer entry of LocalizationData's language list. textAsset is the
// content path of the language's text table ("Localization/en"); region may
// be empty for a language-only entry.

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {

class SerializableLocale {
public:
    std::string nativeName;
    std::string textAsset;
    bool isEnabled = false;
    std::string language;
    std::string region;
    std::vector<std::string> extraRegions;

    static void Reflect(Engine::TypeBuilder<SerializableLocale>& t);
};

} // namespace Vellgate::Localization
