#pragma once
// Page faults the calling thread has taken so far: a first touch of fresh memory costs one each,
// which instruction counts do not show.

#include <sys/resource.h>

namespace bench {

inline long threadPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace bench
