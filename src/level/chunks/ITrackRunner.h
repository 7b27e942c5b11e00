#pragma once
// What the level knows of the runner: chunk triggers and a chunk's delayed
// spawners look it up by this interface on a collider's object. The run's
// ICharacter derives from it; asCharacter gives the full runner to the
// parts of a chunk that take it (obstacles), or null for a stand-in that is
// not one.

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Level {

class ITrackRunner {
public:
    virtual ~ITrackRunner() = default;
    virtual Run::Character::ICharacter* asCharacter() = 0;
};

} // namespace Vellgate::Level
