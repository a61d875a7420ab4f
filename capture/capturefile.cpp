// Reading and writing the capture file header, and refusing files whose
// header does not describe what the file holds.
#include "capture/capturefile.h"

namespace {

// The low byte comes first: 02 01 reads as 0x0102, or 258, and FF FF as -1.
int16_t readint16(const uint8_t* bytes) {
  return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
}

void putint16(uint8_t* bytes, int16_t value) {
  const auto word = static_cast<uint16_t>(value);
  bytes[0] = static_cast<uint8_t>(word);
  bytes[1] = static_cast<uint8_t>(word >> 8);
}

// Leaves the file at its start, where the header read begins. A failed seek or tell gives -1.
long filebytes(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  return size;
}

}  // namespace

// The field order must match the one readcaptureheader uses. A short write returns false.
bool writecaptureheader(std::FILE* file, const CaptureHeader& header) {
  uint8_t bytes[kCaptureHeaderBytes];
  putint16(bytes + 0, header.x1);
  putint16(bytes + 2, header.y1);
  putint16(bytes + 4, header.x2);
  putint16(bytes + 6, header.y2);
  putint16(bytes + 8, header.mode);
  return std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

// Returns nullptr when the header is accepted, otherwise the reason for refusal. The header is
// filled in before its values are checked, so after a later refusal it holds the refused values.
const char* readcaptureheader(std::FILE* file, CaptureHeader& header) {
  const long size = filebytes(file);
  if (size < 0) return "Its size cannot be read";
  uint8_t bytes[kCaptureHeaderBytes];
  if (size < kCaptureHeaderBytes || std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
    return "It is too short for a header";
  header = {readint16(bytes + 0), readint16(bytes + 2), readint16(bytes + 4),
            readint16(bytes + 6), readint16(bytes + 8)};
  const long width = capturewidth(header);
  const long height = captureheight(header);
  // Must come before the product below, since two negative sides would multiply to a positive
  // size.
  if (width < 1 || height < 1) return "Its corners are out of order";
  if (width * height > kMaxPlaneBlockBytes) return "Its rectangle is too large";
  // Four blocks of width * height bytes must follow the header exactly, so both missing and extra
  // bytes are refused. Sides of 10 and 20 need 800 bytes.
  if (size != kCaptureHeaderBytes + 4 * width * height) return "Its size does not match its header";
  if (!isplanarmode(header.mode) || (header.mode > 255 && header.mode != 0x102))
    return "It was not saved in a 16-colour planar mode";
  return nullptr;
}
