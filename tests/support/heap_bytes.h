#pragma once
// Bytes the process holds on the heap now, from the allocator in use
// (glibc's, or AddressSanitizer's in the sanitize build).

namespace kanalsim {

long HeapBytesInUse();

}  // namespace kanalsim
