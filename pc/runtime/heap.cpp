// The run-time's far heap: blocks of at most one segment (65535 bytes) from
// a pool of the size the machine options give, so that it really runs out.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "pc/devices.h"
#include "pc/host.h"
#include "pc/pc.h"

namespace pc {
namespace {

constexpr std::size_t kSegmentBytes = 65535;
// Each block starts with its size, padded so the caller's part stays aligned.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);
static_assert(kHeaderBytes >= sizeof(std::size_t));

std::size_t g_bytes_in_use = 0;
int g_grants_left = -1;  // test hook: requests still granted, -1 for no limit

}  // namespace

namespace runtime {
void refuse_heap_after(int grants) { g_grants_left = grants; }
}  // namespace runtime

void* far_malloc(std::size_t size_bytes) {
  const std::size_t pool = options().heap_bytes;
  if (g_grants_left == 0) return nullptr;
  if (g_grants_left > 0) --g_grants_left;
  if (size_bytes > kSegmentBytes || g_bytes_in_use > pool || size_bytes > pool - g_bytes_in_use) return nullptr;
  // A block of no bytes still gets one of its own behind the header, so that
  // the pointer handed out lies inside the allocation (a pointer just past
  // its end would leave a block that is kept for good looking lost).
  auto* block = static_cast<unsigned char*>(std::malloc(kHeaderBytes + (size_bytes == 0 ? 1 : size_bytes)));
  if (!block) return nullptr;
  std::memcpy(block, &size_bytes, sizeof size_bytes);
  g_bytes_in_use += size_bytes;
  return block + kHeaderBytes;
}

void* far_calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > kSegmentBytes / size) return nullptr;  // also catches overflow
  void* block = far_malloc(count * size);
  if (block) std::memset(block, 0, count * size);
  return block;
}

void far_free(void* block) {
  if (!block) return;
  auto* start = static_cast<unsigned char*>(block) - kHeaderBytes;
  std::size_t size_bytes;
  std::memcpy(&size_bytes, start, sizeof size_bytes);
  g_bytes_in_use -= size_bytes;
  std::free(start);
}

}  // namespace pc
