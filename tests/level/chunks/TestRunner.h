#pragma once
// A runner stand-in for chunk tests: a component carrying the level's
// ITrackRunner, so triggers recognise its collider's object. It is not a
// full runner: asCharacter gives null.

#include "engine/scene/Behaviour.h"
#include "level/chunks/ITrackRunner.h"

namespace ChunkTests {

class TestRunner : public Engine::Behaviour, public Vellgate::Level::ITrackRunner {
public:
    Vellgate::Run::Character::ICharacter* asCharacter() override { return nullptr; }
};

} // namespace ChunkTests
