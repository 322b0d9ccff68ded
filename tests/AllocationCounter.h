#pragma once

#include <cstddef>

namespace zackenstern::testing {

// The number of calls of the global operator new so far in this test program. Link
// tests/AllocationCounter.cpp to replace the operator.
std::size_t allocationCount();

} // namespace zackenstern::testing
