#include "core/shell/picture_header.h"

#include <cstddef>
#include <cstring>

namespace tintara::picture {
namespace {

using SizeSink = std::function<bool(DeclaredSize)>;

// The bytes of a header, read where they lie; a field past the end reads as missing.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  bool Has(std::size_t pos, std::size_t count) const {
    return pos <= bytes_.size() && bytes_.size() - pos >= count;
  }
  std::uint32_t At(std::size_t pos) const { return static_cast<unsigned char>(bytes_[pos]); }
  std::uint32_t Le16(std::size_t pos) const { return At(pos) | At(pos + 1) << 8; }
  std::uint32_t Be16(std::size_t pos) const { return At(pos) << 8 | At(pos + 1); }
  std::uint32_t Le32(std::size_t pos) const { return Le16(pos) | Le16(pos + 2) << 16; }
  std::uint32_t Be32(std::size_t pos) const { return Be16(pos) << 16 | Be16(pos + 2); }
  bool StartsWith(std::string_view prefix) const { return bytes_.starts_with(prefix); }
  // The first 0xFF from `pos` on, or size().
  std::size_t NextFf(std::size_t pos) const {
    if (pos >= bytes_.size()) return bytes_.size();
    const void* found = std::memchr(bytes_.data() + pos, 0xFF, bytes_.size() - pos);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data())
                 : bytes_.size();
  }

 private:
  std::string_view bytes_;
};

constexpr std::uint32_t kJpegStartOfImage = 0xD8;
constexpr std::uint32_t kJpegEndOfImage = 0xD9;

// Markers that stand alone, without a length: a stuffed zero inside a scan, TEM, restarts, SOI.
bool IsLoneJpegMarker(std::uint32_t marker) {
  return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kJpegStartOfImage);
}

// SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC); and DHP, a hierarchical frame's size.
bool IsJpegFrameHeader(std::uint32_t marker) {
  return (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
         marker == 0xDE;
}

void ReadJpeg(const Bytes& bytes, const SizeSink& size) {
  std::size_t pos = 2;  // past SOI
  for (;;) {
    pos = bytes.NextFf(pos);
    while (pos < bytes.size() && bytes.At(pos) == 0xFF) ++pos;  // fill bytes
    if (pos >= bytes.size()) return;
    const std::uint32_t marker = bytes.At(pos++);
    if (marker == kJpegEndOfImage) return;
    if (IsLoneJpegMarker(marker)) continue;
    if (!bytes.Has(pos, 2)) return;
    const std::uint32_t length = bytes.Be16(pos);
    // The frame header: length, precision, height, width. The decoder reads the fields before
    // it checks the length, so they count whatever the length says.
    if (IsJpegFrameHeader(marker) && bytes.Has(pos, 7) &&
        !size({bytes.Be16(pos + 5), bytes.Be16(pos + 3)})) {
      return;
    }
    if (length < 2) return;
    pos += length;
  }
}

// GIF data sub-blocks from `pos`: a length byte, that many bytes, ... up to a zero length.
// The position after them; past the end when they are cut off.
std::size_t SkipGifSubBlocks(const Bytes& bytes, std::size_t pos) {
  while (pos < bytes.size()) {
    const std::uint32_t length = bytes.At(pos++);
    if (length == 0) return pos;
    pos += length;
  }
  return bytes.size() + 1;
}

constexpr std::size_t kGifHeaderSize = 13;
constexpr std::uint32_t kGifImageDescriptor = 0x2C;
constexpr std::uint32_t kGifExtension = 0x21;
constexpr std::size_t kGifImageDescriptorSize = 9;

// A colour table follows when bit 7 of the packed byte is set: 2^(n+1) entries of 3 bytes.
std::size_t GifColorTableSize(std::uint32_t packed) {
  return packed & 0x80 ? std::size_t{3} << ((packed & 0x07) + 1) : 0;
}

void ReadGif(const Bytes& bytes, const SizeSink& size) {
  if (!bytes.Has(0, kGifHeaderSize) || !size({bytes.Le16(6), bytes.Le16(8)})) return;
  std::size_t pos = kGifHeaderSize + GifColorTableSize(bytes.At(10));
  while (pos < bytes.size()) {
    const std::uint32_t block = bytes.At(pos++);
    if (block == kGifExtension) {
      pos = SkipGifSubBlocks(bytes, pos + 1);  // past the label
    } else if (block == kGifImageDescriptor) {
      if (!bytes.Has(pos, kGifImageDescriptorSize)) return;
      const std::uint64_t right = std::uint64_t{bytes.Le16(pos)} + bytes.Le16(pos + 4);
      const std::uint64_t bottom = std::uint64_t{bytes.Le16(pos + 2)} + bytes.Le16(pos + 6);
      if (!size({right, bottom})) return;
      pos += kGifImageDescriptorSize + GifColorTableSize(bytes.At(pos + 8));
      pos = SkipGifSubBlocks(bytes, pos + 1);  // past the LZW code size
    } else {
      return;  // the trailer, or anything a decoder stops at
    }
  }
}

constexpr std::size_t kBmpInfoHeaderAt = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;

void ReadBmp(const Bytes& bytes, const SizeSink& size) {
  if (!bytes.Has(kBmpInfoHeaderAt, 4)) return;
  const std::size_t fields = kBmpInfoHeaderAt + 4;
  if (bytes.Le32(kBmpInfoHeaderAt) == kBmpCoreHeaderSize) {
    if (bytes.Has(fields, 4)) size({bytes.Le16(fields), bytes.Le16(fields + 2)});
    return;
  }
  if (!bytes.Has(fields, 8)) return;
  // The width as the unsigned number it turns into when taken for one; a negative height is a
  // top-down bitmap of that many rows.
  const std::uint32_t height = bytes.Le32(fields + 4);
  const std::uint64_t rows = height & 0x80000000u ? std::uint64_t{~height} + 1 : height;
  size({bytes.Le32(fields), rows});
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

void ReadPng(const Bytes& bytes, const SizeSink& size) {
  // The image header is the first chunk: length, "IHDR", width, height.
  if (bytes.Has(16, 8)) size({bytes.Be32(16), bytes.Be32(20)});
}

}  // namespace

void ForEachDeclaredSize(std::string_view data, const SizeSink& size) {
  const Bytes bytes(data);
  if (bytes.Has(0, 2) && bytes.At(0) == 0xFF && bytes.At(1) == kJpegStartOfImage) {
    ReadJpeg(bytes, size);
  } else if (bytes.StartsWith("GIF8")) {
    ReadGif(bytes, size);
  } else if (bytes.StartsWith("BM")) {
    ReadBmp(bytes, size);
  } else if (bytes.StartsWith(kPngSignature)) {
    ReadPng(bytes, size);
  }
}

bool FitsLimits(DeclaredSize size) {
  return size.width <= kMaxSide && size.height <= kMaxSide &&
         size.width * size.height <= kMaxPixels;
}

bool DeclaredSizesFit(std::string_view bytes) {
  bool fit = true;
  ForEachDeclaredSize(bytes, [&](DeclaredSize size) {
    fit = FitsLimits(size);
    return fit;
  });
  return fit;
}

}  // namespace tintara::picture
