#pragma once
// Scene-object tags that scenes and gameplay find objects by. The first
// seven are the engine's own; the rest must exist in the project settings.

namespace Vellgate::App::Build {

struct Tags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* ObstacleRoll = "ObstacleRoll";
    static constexpr const char* ObstacleFall = "ObstacleFall";
    static constexpr const char* JumpPad = "JumpPad";
    static constexpr const char* Stumble = "Stumble";
    static constexpr const char* ObstacleUnder = "ObstacleUnder";
    static constexpr const char* ObstacleOver = "ObstacleOver";
    static constexpr const char* CharacterIgnore = "CharacterIgnore";
    static constexpr const char* ObstacleMoving = "ObstacleMoving";
    static constexpr const char* RefindSpline = "RefindSpline";
    static constexpr const char* Environment = "Environment";
    static constexpr const char* QueueRoll = "QueueRoll";
};

} // namespace Vellgate::App::Build
