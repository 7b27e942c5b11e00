#pragma once
// One shader keyword to switch on a customised instance's material.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

struct ShaderKeywordCustomization {
    std::string _keyword;
    bool _enable = false;

    const std::string& keyword() const { return _keyword; }
    bool enable() const { return _enable; }

    static void Reflect(Engine::TypeBuilder<ShaderKeywordCustomization>& t);
};

} // namespace Vellgate::Level::Art
