// The machine block of this process: a shared mapping that a child program
// can inherit, or the parent's block when this process was started attached.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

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

MachineBlock* map_block(int fd) {
  void* p = mmap(nullptr, sizeof(MachineBlock), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<MachineBlock*>(p);
}

}  // namespace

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
    g_fd = options.attach_fd;
    g_attached = true;
    return;
  }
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
