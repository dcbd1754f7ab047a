#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmora::sample
{

/// A SplitMix64 sequence, which unlike the standard distributions is the same on every machine.
/// Draw at most once among the arguments of one call: compilers differ in the order of evaluating them.
class Random
{
public:
    explicit Random(std::string_view seed)
    {
        for (unsigned char letter : seed)
            _state = Next() ^ letter;
    }

    double Between(double low, double high) { return low + (high - low) * double(Next() >> 11) * 0x1p-53; }
    int Below(size_t count) { return int(Next() % count); }
    bool Chance(double probability) { return Between(0, 1) < probability; }

    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        for (size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[Below(left)]);
    }

private:
    uint64_t Next()
    {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t _state = 0;
};

} // namespace pelmora::sample
