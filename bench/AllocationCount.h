#pragma once
// Heap allocations made by this benchmark binary so far (it replaces the global operator new), so a
// benchmark can tell how many a frame makes. The binaries that count are listed in
// bench/CMakeLists.txt.

#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

}  // namespace bench
