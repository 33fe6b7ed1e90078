#pragma once
// The sizes a picture file declares in its headers, read before the platform's decoder sees
// the bytes. The decoder trusts them: a few hundred bytes whose JPEG frame header says
// 65500 x 65500 make it reserve gigabytes or fault, at every start while the picture is the
// background. A picture that declares more than a background could ever use is treated as
// unreadable instead.

#include <cstdint>
#include <functional>
#include <string_view>

namespace tintara::picture {

// A side above this, or more pixels than kMaxPixels in all, is not decoded.
inline constexpr std::uint64_t kMaxSide = 8192;
inline constexpr std::uint64_t kMaxPixels = std::uint64_t{32} << 20;

struct DeclaredSize {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  bool operator==(const DeclaredSize&) const = default;
};

// Hands every size the headers declare to `size`, in file order, until it returns false:
// - JPEG: each frame header (every SOF marker, and DHP) up to the end of the image, found the
//   way a decoder finds markers (bytes between segments skipped, stuffed bytes and restart
//   markers inside scans stepped over);
// - GIF: the logical screen, then each image descriptor as the extent it reaches on the screen
//   (its offset plus its size);
// - BMP: the bitmap header (a negative height, which stands for a top-down bitmap, by its
//   magnitude);
// - PNG, which some platforms' picture loaders take as well: the image header.
// Nothing for other bytes, or past the end of truncated headers: what cannot be read is left
// to the decoder, which refuses it.
void ForEachDeclaredSize(std::string_view bytes, const std::function<bool(DeclaredSize)>& size);

bool FitsLimits(DeclaredSize size);

// False when a size the headers declare is beyond the limits.
bool DeclaredSizesFit(std::string_view bytes);

}  // namespace tintara::picture
