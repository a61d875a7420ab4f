// The choice of the graphics mode at start-up from the command-line number,
// and the primitive set that follows from it.
#include "graphics/videoselect.h"

#include "control/fatal.h"
#include "graphics/primitives.h"
#include "graphics/video.h"
#include "pc/pc.h"

static constexpr int kVesaMode = 258;  // 102h, 800 x 600 x 16
// The whole AX answer: AL = 4Fh says the VESA function exists, AH = 0 that it succeeded.
static constexpr int kVesaOk = 0x004F;

static const char kTryVga[] = "    trying the 640x480 16-color mode.\n";

// Being noreturn, it lets choosemode and vesamodebyname end without returning a mode.
[[noreturn]] static void endprogram() { pc::exit_program(0); }

static void printnotbydriver() {
  pc::print("The graphics card is VESA-compliant, but VESA\n");
  pc::print("mode %xh is not supported by the driver;\n", kVesaMode);
}

static void printnotbyhardware() {
  pc::print("VESA mode %xh is not supported by this hardware;\n", kVesaMode);
  pc::print("(there may be a problem with your monitor)...\n");
}

// The three checks of mode 102h. Returns 0 when it can be used, else which
// check failed (1 no VESA BIOS, 2 not offered by the driver, 3 not by the
// hardware); the caller prints the reason.
static int vesaproblem() {
  // The size must match the 512 bytes vesainfo hands to the BIOS; modeinfo likewise needs its 256.
  uint8_t info[512] = {};
  if (vesainfo(info) != 0x4F) return 1;
  uint8_t modeinfo[256] = {};
  if (vesamodeinfo(kVesaMode, modeinfo) != kVesaOk) return 2;
  // Bit 0 of the mode attributes, the first field of the block, tells whether the hardware can
  // show the mode.
  if ((modeinfo[0] & 1) == 0) return 3;
  return 0;
}

// A failed VESA check is not fatal here: the reason is printed and detectadapter tries modes 18
// and 16, ending the program if neither takes.
static int automaticmode() {
  switch (vesaproblem()) {
    case 0: return setvideomode(kVesaMode);
    // No newline, since kTryVga continues the same line.
    case 1: pc::print("VESA support has not been installed;"); break;
    case 2: printnotbydriver(); break;
    default: printnotbyhardware(); break;
  }
  pc::print(kTryVga);
  return detectadapter();
}

// Runs the same checks as automaticmode but has no fallback: a user who asked for 258 gets that
// mode or the end of the program.
static int vesamodebyname() {
  switch (vesaproblem()) {
    case 0: return setvideomode(kVesaMode);
    case 1:
      pc::print("VESA support has not been installed;\n");
      pc::print("mode %xh cannot be accessed.\n", kVesaMode);
      break;
    case 2: printnotbydriver(); break;
    default: printnotbyhardware(); break;
  }
  endprogram();
}

// Mode 16 or 18 asked for by number. An adapter that lacks it keeps its
// mode; the program says so and takes the best mode it has, as the
// automatic choice would among these two.
static int biosmode(int mode) {
  setvideomode(mode);
  if (getvideomode() == mode) return mode;
  pc::print("Mode %d is not supported by this adapter;\n", mode);
  pc::print("    trying the modes it has.\n");
  return detectadapter();
}

static int nonstandardmode(int mode) {
  pc::print("WARNING: You have requested video mode %d.\n", mode);
  pc::print("\tThis is a NON-STANDARD mode that may damage your equipment\n");
  pc::print("\tif your hardware does not support it!\n");
  pc::print("\tThe mode will be interpereted as a graphics mode with\n");
  pc::print("\t800 columns, 600 rows, and 16 colors.\n\n");
  pc::print("Type  c  to continue or ESC to terminate.");
  // The mode is switched only after confirmwait returns, so the warning is on screen before the
  // hardware is touched.
  confirmwait('c');
  return setvideomode(mode);
}

static int choosemode(int requested) {
  if (requested == 0) return automaticmode();
  if (requested > 255 && requested != kVesaMode) {
    pc::print("The only VESA mode which is currently supported is 258 (102h);\n");
    pc::print("the requested mode, %xh, is not implemented in KOSMIRAN.\n", static_cast<unsigned>(requested));
    endprogram();
  }
  if (requested == kVesaMode) return vesamodebyname();
  if (requested == 16 || requested == 18) return biosmode(requested);
  if (requested >= 20 && requested <= 255) return nonstandardmode(requested);
  pc::print("The only modes currently supported by KOSMIRAN are:\n");
  pc::print("\t 16     EGA, 640x350\n\t 18     VGA, 640x480\n\t258    VESA, 800x600\n");
  endprogram();
}

// Must run before anything draws through gfx, whose pointers are null until bindprimitives fills
// them. The geometry follows from the mode number choosemode returns, so the mode is already set
// when the row width is bound; a width other than 100 gets the 80-byte set.
VideoGeometry selectvideomode(int requested) {
  const VideoGeometry chosen = videogeometry(choosemode(requested));
  bindprimitives(chosen.rowbytes);
  return chosen;
}
