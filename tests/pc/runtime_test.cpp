// The run-time: the segment-sized heap over a pool that runs out, the clock.
#include <cstring>
#include <vector>

#include "machine_fixture.h"

namespace {

class Heap : public FreshMachine {
 protected:
  void SetUp() override { power(pc::AdapterProfile::vesa, true, 100000); }
};

TEST_F(Heap, BlocksAreAtMostOneSegment) {
  EXPECT_EQ(pc::far_malloc(65536), nullptr);
  EXPECT_EQ(pc::far_calloc(2, 40000), nullptr);
  EXPECT_EQ(pc::far_calloc(SIZE_MAX / 2, 4), nullptr) << "count x size overflowed";
  void* block = pc::far_malloc(65535);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, 65535);
  pc::far_free(block);
}

TEST_F(Heap, PoolRunsOutAndFreedBytesReturn) {
  void* a = pc::far_malloc(65535);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(pc::far_malloc(40000), nullptr) << "more than the pool was handed out";
  void* b = pc::far_calloc(1, 100000 - 65535);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(pc::far_malloc(1), nullptr);
  pc::far_free(a);
  void* c = pc::far_calloc(65535, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(static_cast<unsigned char*>(c)[65534], 0);
  pc::far_free(b);
  pc::far_free(c);
  pc::far_free(nullptr);
}

// Kept for the rest of the process, as the working arrays are.
void* g_kept_empty_block = nullptr;

// An empty star array is a block of no bytes that lives until the end; the
// leak check at exit must see it as reachable.
TEST_F(Heap, ABlockOfNoBytesIsDistinctAndStaysReachable) {
  g_kept_empty_block = pc::far_calloc(0, 12);
  void* other = pc::far_malloc(0);
  ASSERT_NE(g_kept_empty_block, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(g_kept_empty_block, other);
  pc::far_free(other);
}

using Clock = FreshMachine;

TEST_F(Clock, CountsMillisecondsOfMachineTime) {
  const uint32_t start = pc::clock_ms();
  pc::advance_time_us(2500);
  EXPECT_EQ(pc::clock_ms() - start, 2u);
}

}  // namespace
