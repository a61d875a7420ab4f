// The C library's record of the processor's features, read once.
#include "pc/cpu_features.h"

#if defined(__x86_64__) && defined(__GLIBC__)
#include <sys/platform/x86.h>
#endif

namespace pc {

bool has_avx2() {
#if defined(__x86_64__) && defined(__GLIBC__)
  static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2);
  return avx2;
#else
  return false;
#endif
}

}  // namespace pc
