#pragma once
// A deck of chunk data. It is shuffled at its first draw; a reshuffling deck
// (every deck but the tutorial decks) is shuffled again whenever a draw
// takes the last card of its order and so cycles for ever, offering every
// card once between two shuffles; a non-reshuffling deck runs out.
//
// A draw takes the next card that fits (length at most maxLength and, for a
// requiredRunSpeed of 0 or more, that speed strictly inside the card's
// window), passing over the cards that do not fit: they are not kept back.
// A draw looks at each card at most once and allocates nothing.
//
// Fails: drawing from an empty deck logs "NO CHUNKS OF THIS TYPE!" at error
// level and gives null; no fitting card gives null without a log.

#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Level::Generation {

class LevelChunkData;

class LevelChunkDataSet {
public:
    LevelChunkDataSet() = default;
    explicit LevelChunkDataSet(bool reshuffleOnReachingEnd) : _reshuffleOnReachingEnd(reshuffleOnReachingEnd) {}

    int count() const { return static_cast<int>(_chunkData.size()); }
    bool isAtEnd() const { return _currentIndex >= count(); }
    // The position must be inside the deck.
    float nextChunkLength() const;
    const std::vector<const LevelChunkData*>& chunkData() const { return _chunkData; }

    void Add(const LevelChunkData* chunkData) { _chunkData.push_back(chunkData); }
    void Shuffle();
    // Back to the first card, order kept.
    void Reset() { _currentIndex = 0; }
    const LevelChunkData* GetNextChunkData(float maxLength, float requiredRunSpeed);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
    std::vector<const LevelChunkData*> _chunkData;
    int _currentIndex = 0;
    bool _reshuffleOnReachingEnd = true;
    bool _initiallyShuffled = false;
};

} // namespace Vellgate::Level::Generation
