// The processor's optional instructions, as the C library found them when
// the process started: code that has a faster path for them asks here
// instead of running CPUID itself, which a hypervisor traps.
#pragma once

namespace pc {

// AVX2 present and enabled by the system; false where it is not an x86
// processor.
bool has_avx2();

}  // namespace pc
