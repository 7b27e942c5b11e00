#pragma once
// Incremental message digest with the platform's block protocol: any number of TransformBlock calls, then one
// TransformFinalBlock, after which hash() holds the digest. The next
// TransformBlock (or Initialize) starts a new message. ComputeHash digests
// whatever was transformed but not finalised plus its input, as the platform
// does; on a fresh object that is a one-shot digest. The digests are the
// program's own (both are 64-byte-block Merkle-Damgard hashes, so the
// buffering and padding live here and a derived class gives the state and
// its compression): the save's tamper check hashes at start-up, and a
// crypto library's provider set-up would cost the start a few megabytes of
// touched pages. Nothing allocates.
//
// Failures: offset/count outside the input, or an output span too small →
// ArgumentError "Offset and length were out of bounds for the array or count
// is greater than the number of elements from index to the end of the source
// collection."; hash() before a final block → InvalidOperationError "Hash
// must be finalized before the hash value is retrieved."; use after Dispose →
// ObjectDisposedError. Not thread-safe; one object per thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Stream;

class HashAlgorithm {
public:
    virtual ~HashAlgorithm();
    HashAlgorithm(const HashAlgorithm&) = delete;
    HashAlgorithm& operator=(const HashAlgorithm&) = delete;

    // Digest size in bits (160 for SHA-1, 256 for SHA-256).
    int hashSize() const { return _hashSizeBits; }
    std::size_t hashSizeBytes() const { return static_cast<std::size_t>(_hashSizeBits) / 8; }

    // Discards any message in progress and the last digest.
    void Initialize();

    // Digests input[offset, offset + count). When output is not empty the
    // same bytes are copied to output[outputOffset, ...) (platform protocol,
    // used by pass-through streams). Returns count.
    std::size_t TransformBlock(std::span<const std::uint8_t> input, std::size_t inputOffset, std::size_t inputCount,
                               std::span<std::uint8_t> output = {}, std::size_t outputOffset = 0);
    // Digests all of data.
    void TransformBlock(std::span<const std::uint8_t> data);
    // Digests the last bytes and finishes; returns a copy of those bytes.
    std::vector<std::uint8_t> TransformFinalBlock(std::span<const std::uint8_t> input, std::size_t inputOffset,
                                                  std::size_t inputCount);
    // Digests data (may be empty) and finishes, without copying.
    void TransformFinalBlock(std::span<const std::uint8_t> data = {});

    // The digest of the last finished message; a view valid until the next
    // transform or Initialize.
    std::span<const std::uint8_t> hash() const;

    std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data, std::size_t offset, std::size_t count);
    // Reads the stream from its position to the end.
    std::vector<std::uint8_t> ComputeHash(Stream& stream);

    void Dispose();
    bool disposed() const { return _disposed; }

protected:
    static constexpr std::size_t BlockBytes = 64;
    HashAlgorithm(int hashSizeBits, const char* objectName) : _objectName(objectName), _hashSizeBits(hashSizeBits) {}

    // The chaining state: up to eight 32-bit words, read and written big-endian.
    std::uint32_t _state[8] = {};

private:
    // Sets _state to the algorithm's initial value.
    virtual void Reset() = 0;
    // Folds one 64-byte block into _state.
    virtual void Compress(const std::uint8_t* block) = 0;

    void ThrowIfDisposed() const;
    void BeginIfNeeded();
    void Update(const std::uint8_t* data, std::size_t count);
    void Finish();

    const char* _objectName;
    int _hashSizeBits = 0;
    bool _disposed = false;
    bool _started = false;
    bool _finalized = false;
    std::uint64_t _length = 0;
    std::size_t _buffered = 0;
    std::uint8_t _block[BlockBytes] = {};
    std::uint8_t _digest[32] = {};
};

} // namespace Engine
