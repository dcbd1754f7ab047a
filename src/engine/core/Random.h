#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace pelmora
{

/// Pseudo-random numbers (SplitMix64). A seed gives the same numbers on every machine, which the standard
/// distributions do not promise.
class Random
{
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    /// Seeded by a hash of the text.
    explicit Random(std::string_view seed);

    /// The game's generator, for the main thread. It starts from a fresh seed; assign to it to make a run repeat.
    static Random& Shared();

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    /// `items` must not be empty.
    decltype(auto) Pick(auto&& items) { return *std::next(std::begin(items), Range(0, Count(items))); }

    void Shuffle(auto& items)
    {
        for (int last = Count(items) - 1; last > 0; --last)
            std::iter_swap(std::begin(items) + last, std::begin(items) + Range(0, last + 1));
    }

private:
    static int Count(const auto& items) { return static_cast<int>(std::size(items)); }

    std::uint64_t _state;
};

} // namespace pelmora
