// The machine block of this process: a shared mapping that a child program
// can inherit, or the parent's block when this process was started attached.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "pc/adapter.h"
#include "pc/bios/modes.h"
#include "pc/devices.h"
#include "pc/host.h"

namespace pc {

MachineBlock* detail::current_block = nullptr;

namespace {

MachineBlock*& g_block = detail::current_block;

constexpr uint32_t kMagic = 0x4B4F5331;  // marks a block that was powered on

int g_fd = -1;
bool g_attached = false;
bool g_private = false;
Host* g_host = nullptr;
MachineOptions g_options;

void switch_on(MachineBlock& m, const MachineOptions& options) {
  m.profile = options.profile;
  m.headless = options.headless;
  m.mouse.installed = options.mouse;
  bios::power_on_video(m);
  m.magic = kMagic;
}

void release_block() {
  if (g_private) {
    delete g_block;
  } else if (g_block) {
    munmap(g_block, sizeof(MachineBlock));
    if (g_fd >= 0) close(g_fd);
  }
  g_block = nullptr;
  g_fd = -1;
  g_private = false;
  g_attached = false;
}

[[noreturn]] void refuse(const char* what) {
  std::fprintf(stderr, "machine: %s\n", what);
  std::exit(2);
}

// One byte of the block as it lies in memory: a bool or an enum read from
// a block some other process wrote may hold any value.
uint8_t byte_at(const MachineBlock& m, std::size_t offset) {
  uint8_t byte;
  std::memcpy(&byte, reinterpret_cast<const unsigned char*>(&m) + offset, 1);
  return byte;
}

MachineBlock* map_block(int fd) {
  void* p = mmap(nullptr, sizeof(MachineBlock), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<MachineBlock*>(p);
}

}  // namespace

const char* runtime::check_attached_block(MachineBlock& m) {
  static_assert(std::is_standard_layout_v<MachineBlock>);
  struct Flag {
    const char* name;
    std::size_t offset;
    uint8_t highest;
  };
  const Flag flags[] = {
      {"profile", offsetof(MachineBlock, profile), static_cast<uint8_t>(AdapterProfile::vga_in_mode_18)},
      {"headless", offsetof(MachineBlock, headless), 1},
      {"mouse.installed", offsetof(MachineBlock, mouse) + offsetof(MouseState, installed), 1},
      {"speaker.high_byte_next", offsetof(MachineBlock, speaker) + offsetof(SpeakerState, high_byte_next), 1},
      {"child_reads", offsetof(MachineBlock, child_reads), 1},
  };
  for (const Flag& flag : flags)
    if (byte_at(m, flag.offset) > flag.highest) return flag.name;
  if (m.key_head >= kKeyBufferWords) return "key_head";
  if (m.key_tail >= kKeyBufferWords) return "key_tail";
  if (mode_geometry(m.video_mode).kind == ModeKind::none) return "video_mode";
  if (m.active_page >= 8) return "active_page";
  // The decoded write path only repeats the registers: made again from them.
  detail::redecode_write(m);
  return nullptr;
}

MachineBlock& detail::private_block() {
  g_block = new MachineBlock;
  g_private = true;
  switch_on(*g_block, g_options);
  return *g_block;
}

void power_on(const MachineOptions& options, Host* host) {
  release_block();
  g_options = options;
  g_host = host;
  if (options.attach_fd >= 0) {
    struct stat info {};
    if (fstat(options.attach_fd, &info) != 0 || info.st_size < static_cast<off_t>(sizeof(MachineBlock)))
      refuse("--attach: the descriptor is not a machine block");
    g_block = map_block(options.attach_fd);
    if (!g_block || g_block->magic != kMagic) refuse("--attach: the descriptor is not a machine block");
    // The parent is another process: nothing it left in the block is used
    // before it has been checked.
    if (const char* field = runtime::check_attached_block(*g_block))
      refuse(("--attach: the machine block is damaged (" + std::string(field) + ")").c_str());
    g_fd = options.attach_fd;
    g_attached = true;
    return;
  }
#ifdef KOSMIRAN_ONE_PROCESS
  // No process can be started here (a web page): the children are linked
  // in and work on this block, which needs no sharing.
  detail::private_block();
  return;
#endif
  // Not close-on-exec: a child started through spawn inherits the descriptor.
  g_fd = memfd_create("kosmiran-machine", 0);
  if (g_fd < 0 || ftruncate(g_fd, sizeof(MachineBlock)) != 0) refuse("cannot create the machine's memory");
  g_block = map_block(g_fd);
  if (!g_block) refuse("cannot map the machine's memory");
  new (g_block) MachineBlock;
  switch_on(*g_block, options);
}

Host* host() { return g_host; }
const MachineOptions& options() { return g_options; }

namespace runtime {
int machine_fd() { return g_fd; }
bool attached() { return g_attached; }
}  // namespace runtime

}  // namespace pc
