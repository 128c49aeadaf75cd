#pragma once

#include "support/RuntimeHarness.h"

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

/// The real runtime on the desktop ports, offscreen, on a virtual clock. The harness lasts the whole process, as Qt
/// can be started only once.
///
/// Started afresh, for an input that leaves state behind (a module on the stage, a store), so that none inherits
/// another's.
test::RuntimeHarness& freshRuntime();
/// Started once, for an input that leaves nothing behind.
test::RuntimeHarness& runningRuntime();

/// The fuzzer's bytes, as the runtime takes them.
inline std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
