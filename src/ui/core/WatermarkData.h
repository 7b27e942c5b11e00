#pragma once
// The text shown over the UI in builds that carry a watermark; empty in
// release builds.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class WatermarkData {
public:
    std::string watermarkText;

    static void Reflect(Engine::TypeBuilder<WatermarkData>& t);
};

} // namespace Vellgate::UI::Core
