#pragma once
// The store page and newest version of the new-update notice.

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct NewUpdateSettings {
    std::optional<std::string> storeUrl;
    std::optional<std::string> version;

    static void Reflect(Engine::TypeBuilder<NewUpdateSettings>& t);
};

} // namespace Vellgate::Online
