#pragma once
// The designer tuning of the meta multiplier: the tokens needed to leave
// level m are start + increase * m, clamped to [minCap, maxCap] and
// rounded to the nearest integer (halves to even), in floats.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run {

class MultiplierParameters {
public:
    float _start = 0.0f;
    float _increase = 0.0f;
    int _minCap = 0;
    int _maxCap = 0;

    int GetTokensToAdvance(int currentMultiplier) const;
    void Import(float start, float increase, int minCap, int maxCap);
    // Writes "MultiplierMath:\n" and one "{m}to{m+1}:{tokens}\n" line per
    // level 1..49 to the engine console as one message.
    void DebugMath() const;

    static void Reflect(Engine::TypeBuilder<MultiplierParameters>& t);
};

} // namespace Vellgate::Run
