#include "core/picking/pick_step.h"

#include <algorithm>

#include "core/picking/area_sample.h"
#include "core/picking/color_around_wnd_model.h"

namespace tintara {

ScreenRect PickBlockRect(ScreenPoint pointer, const ScreenRect& screen, const Settings& settings) {
  const int around = AroundRadius(AroundPatternFromSetting(settings.GetAroundColor));
  const int sample = SampleSizeFromSetting(settings.SampleSize) / 2;
  return BlockAround(pointer, std::max(around, sample), screen);
}

std::optional<ColorValue> PickedColor(const PixelBlock& block, ScreenPoint pointer,
                                      const ScreenRect& screen, const Settings& settings) {
  const std::optional<ColorValue> pixel = block.At(pointer);
  const int size = SampleSizeFromSetting(settings.SampleSize);
  if (!pixel || size == 1) return pixel;
  return SampleColor(block, SampleSquare(pointer, size, screen),
                     SampleModeFromSetting(settings.SampleMode));
}

}  // namespace tintara
