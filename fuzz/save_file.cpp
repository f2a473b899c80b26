/*
 * Runs the fuzzer's bytes through the save file's read and write round trip.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    fuzz::SaveFile({reinterpret_cast<const char*>(data), size});
    return 0;
}
