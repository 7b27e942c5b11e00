#pragma once
// Single-player leaderboard claims (user-data key "leaderboardSaveData"); -1 means
// never settled.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct LeaderboardSaveData {
    int claimedSinglePlayerLeaderboardScore = -1;
    bool isNewlyUnlocked = false;

    static void Reflect(Engine::TypeBuilder<LeaderboardSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
