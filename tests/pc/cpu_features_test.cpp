// The processor's features as the machine reads them agree with what the
// processor itself says, so that no faster path is left unused (or taken
// where it would fault).
#include <gtest/gtest.h>

#include "pc/cpu_features.h"

namespace {

TEST(CpuFeatures, Avx2IsReportedExactlyWhereTheProcessorHasIt) {
#if defined(__x86_64__) && defined(__GLIBC__)
  __builtin_cpu_init();
  EXPECT_EQ(pc::has_avx2(), __builtin_cpu_supports("avx2") != 0);
#else
  EXPECT_FALSE(pc::has_avx2());
#endif
}

}  // namespace
