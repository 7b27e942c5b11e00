#pragma once
// One legal text of a LegalLanguage; value is absent until filled in.

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {

class Term {
public:
    std::string key;
    std::optional<std::string> value;

    static void Reflect(Engine::TypeBuilder<Term>& t);
};

} // namespace Vellgate::Localization
