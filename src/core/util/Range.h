#pragma once
// A minimum and maximum pair set in designer data (spawn distances, random
// amounts). The pair is not checked for order; readers decide what a
// reversed pair means. Stored as _minimum and _maximum.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Util {

class Range {
public:
    Range() = default;
    Range(float minimum, float maximum) : _minimum(minimum), _maximum(maximum) {}

    float minimum() const { return _minimum; }
    float maximum() const { return _maximum; }

    bool operator==(const Range&) const = default;

    static void Reflect(Engine::TypeBuilder<Range>& t);

private:
    float _minimum = 0.0f;
    float _maximum = 0.0f;
};

} // namespace Vellgate::Core::Util
