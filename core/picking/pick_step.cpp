#include "core/picking/pick_step.h"

#include "core/picking/surrounding_colors.h"

namespace tintara {

ScreenRect PickBlockRect(ScreenPoint pointer, const ScreenRect& screen, const Settings& settings) {
  const int radius = AroundRadius(AroundPatternFromSetting(settings.GetAroundColor));
  return BlockAround(pointer, radius, screen);
}

std::optional<ColorValue> PickedColor(const PixelBlock& block, ScreenPoint pointer) {
  return block.At(pointer);
}

}  // namespace tintara
