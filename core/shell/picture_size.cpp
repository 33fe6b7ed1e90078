#include "core/shell/picture_size.h"

#include <cstdlib>

namespace tintara::picture {

int HimetricToPixels(std::int32_t himetric, int dpi) {
  if (dpi <= 0) return 0;
  // 64 bits: a 2^31 size times a few hundred dpi does not fit in 32.
  const std::int64_t product = static_cast<std::int64_t>(himetric) * dpi;
  const std::int64_t magnitude = (std::llabs(product) + kHimetricPerInch / 2) / kHimetricPerInch;
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace tintara::picture
