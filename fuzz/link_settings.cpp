/*
 * Checks the link settings parsed from the fuzzer's bytes and aborts when the check fails.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    if (!fuzz::LinkSettingsFile({reinterpret_cast<const char*>(data), size})) std::abort();
    return 0;
}
