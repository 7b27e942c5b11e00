#pragma once
// The inner margins of a layout, in whole canvas units.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const LayoutPadding&) const = default;

    static void Reflect(Engine::TypeBuilder<LayoutPadding>& t);
};

} // namespace Vellgate::UI::Core
