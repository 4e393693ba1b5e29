#pragma once
// The machine's physical memory, read from the operating system.

namespace engine {

// In MB; 0 when the system does not say.
int physicalMemoryMegabytes();

}  // namespace engine
