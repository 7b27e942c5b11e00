#pragma once
// A recorded session: the seed, the logical screen and, per frame, the
// unscaled delta, the platform notices (pause, focus) posted for it and its
// raw input. Replayed headless it gives the same run: the same seed, deltas,
// notices and input make the same frames.
//
// The file is text, one frame a line ("f <delta> [P0|P1|F0|F1 ...] k
// <key>:<d|u|r> ... p <id>:<d|m|u>:<x>:<y> ..."), after a header of
// "vellgate-recording 1", "seed N" and "screen W H". Doubles are written
// with 17 significant digits so they read back exactly.
//
// Fails: Load of a missing or unreadable file throws IOError; a malformed
// or out-of-range line throws FormatError naming the line; Save that cannot
// write throws IOError.

#include "engine/input/InputFrame.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct RecordedNotice {
    bool isPause;
    bool value;
    friend bool operator==(const RecordedNotice&, const RecordedNotice&) = default;
};

struct RecordedFrame {
    double delta = 0.0;
    std::vector<RecordedNotice> notices;
    InputFrame input;
    friend bool operator==(const RecordedFrame&, const RecordedFrame&) = default;
};

class SessionRecording {
public:
    std::int64_t seed = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<RecordedFrame> frames;

    std::string ToText() const;
    static SessionRecording FromText(const std::string& text);
    void Save(const std::filesystem::path& path) const;
    static SessionRecording Load(const std::filesystem::path& path);

    friend bool operator==(const SessionRecording&, const SessionRecording&) = default;
};

} // namespace Engine
