/*
 * Multiplies the system's page count by its page size to find the physical memory.
 */
#include "engine/platform/SystemMemory.h"

#include <unistd.h>

namespace engine {

int physicalMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so a 32-bit long cannot overflow.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
