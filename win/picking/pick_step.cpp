#include "win/picking/pick_step.h"

#include "core/color/color_operations.h"
#include "core/picking/pick_step.h"

namespace tintara {

PickReading ReadPick(CScreenReader& reader, const Settings& settings, ScreenPoint pointer) {
  PickReading reading;
  reading.pointer = pointer;
  reading.screen = reader.MonitorRectAt(pointer);
  reading.pixels = reader.Capture(PickBlockRect(pointer, reading.screen, settings));
  reading.color = PickedColor(reading.pixels, pointer);
  return reading;
}

void ShowPickReading(const PickReading& reading, CZoomWnd& zoom, CColorAroundWnd& around,
                     bool resampleAround) {
  if (reading.color) zoom.SetColor(InvertColor(*reading.color));
  if (resampleAround) {
    around.SampleSurroundings(reading.pixels, reading.pointer, reading.screen, false);
  }
  around.SetPositionText(reading.pointer);
}

}  // namespace tintara
