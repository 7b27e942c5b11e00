#pragma once
// Designer data of the drone delivery: its crate grid and how hammers are
// budgeted on the track (the run time the first hammer needs, what each
// further hammer adds, and how many may be placed at once).

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class DroneDeliveryData {
public:
    int gridWidth = 4;
    int gridHeight = 4;
    float minimumRequiredRunTimeForHammerSpawn = 60.0f;
    float requiredRunTimeIncrease = 30.0f;
    float requiredRunTimeIncreasePerHammer = 10.0f;
    int maxHammerSpawnsAtOneTime = 1;

    static void Reflect(Engine::TypeBuilder<DroneDeliveryData>& t);
};

} // namespace Vellgate::LiveOps::Progression
