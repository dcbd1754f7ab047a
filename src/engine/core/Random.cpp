/*
 * Implements the generator as one 64-bit state that `Next` advances and scrambles; the ranged and
 * fractional draws each consume one `Next`.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"

#include <random>

namespace pelmora
{
namespace
{

Random FreshlySeeded()
{
    std::random_device device;
    return Random(std::uint64_t{device()} << 32 | device());
}

// Assigns to the shared generator, since its function-local static is initialized only once per
// process.
const StaticReset reset([] { Random::Shared() = FreshlySeeded(); });

} // namespace

Random::Random(std::string_view seed) : _state(0xCBF29CE484222325)
{
    // FNV-1a.
    for (const unsigned char byte : seed)
        _state = (_state ^ byte) * 0x100000001B3;
}

Random& Random::Shared()
{
    static Random shared = FreshlySeeded();
    return shared;
}

std::uint64_t Random::Next()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened before subtracting, because the full `int` span, 4294967295, overflows an `int`.
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    constexpr int MantissaBits = 24;
    // A float holds 24 significant bits exactly, so the largest result is 16777215/16777216, never
    // rounded up to 1.
    return static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

} // namespace pelmora
