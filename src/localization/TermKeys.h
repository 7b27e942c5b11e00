#pragma once
// The legal term keys, in the order every legal language lists its terms.

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {

class TermKeys {
public:
    std::vector<std::string> keys;

    static void Reflect(Engine::TypeBuilder<TermKeys>& t);
};

} // namespace Vellgate::Localization
