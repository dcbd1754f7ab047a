#pragma once

#include <cstddef>
#include <cstdint>

// What the fuzz targets share. Each defines `LLVMFuzzerTestOneInput`, and libFuzzer supplies `main`.

namespace pelmora::fuzz
{

/// An input broke a property that every input must keep; libFuzzer keeps it as a crash.
[[noreturn]] void Fail(const char* what);

/// Opens a data folder of the run's own, on first use, and removes it when the run ends. Quiets the game's log,
/// which would otherwise speak of every damaged input, but fails on a fault.
void Prepare();

} // namespace pelmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
