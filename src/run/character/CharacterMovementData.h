#pragma once
// Designer data of the runner's movement, jump, roll and stumble. Least
// form: the asset and its Recalculate hook; the character issue adds the
// values and the derived jump figures.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

class CharacterMovementData {
public:
    // Recomputes the derived values from the designer's values.
    void Recalculate() { ++_recalculations; }
    int recalculations() const { return _recalculations; }

    static void Reflect(Engine::TypeBuilder<CharacterMovementData>& t);

private:
    int _recalculations = 0;
};

} // namespace Vellgate::Run::Character
