#pragma once
// A text key held by designer data (display names, titles, button texts):
// pass it to IStrings::Get. The empty key means "no text".

#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {

class StringIDKey {
public:
    StringIDKey() = default;
    explicit StringIDKey(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    bool operator==(const StringIDKey&) const = default;

    static void Reflect(Engine::TypeBuilder<StringIDKey>& t);

    std::string _key;
};

} // namespace Vellgate::Localization
