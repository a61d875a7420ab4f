// The C library's record of the processor's features, read once.
#include "pc/cpu_features.h"

// The header itself says whether this C library keeps such a record (glibc
// 2.33 and later on x86-64); a test of a library macro before any of its
// headers is included would always fail.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
// The header is written in C: its functions return C's _Bool, which g++
// takes as an extension and clang's C++ does not know.
#if defined(__clang__)
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#undef _Bool
#endif

namespace pc {

bool has_avx2() {
#ifdef CPU_FEATURE_ACTIVE
  static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2);
  return avx2;
#else
  return false;
#endif
}

}  // namespace pc
