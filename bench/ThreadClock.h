#pragma once
// The calling thread's CPU time in seconds. On a shared machine the time the scheduler gives to
// other processes is no cost of ours, so benchmarks that time single frames or steps use this.

#include <ctime>

namespace bench {

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace bench
