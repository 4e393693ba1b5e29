// This binary counts its heap allocations the way the career benchmarks do: the same replacement
// of the global operator new, built once more into this binary.
#include "../career/AllocationCount.cpp"
