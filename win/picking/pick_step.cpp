#include "win/picking/pick_step.h"

#include "core/color/color_operations.h"

namespace tintara {

void ShowPickReading(const PickReading& reading, CZoomWnd& zoom, CColorAroundWnd& around,
                     bool resampleAround) {
  if (reading.color) zoom.SetColor(InvertColor(*reading.color));
  if (resampleAround) {
    around.SampleSurroundings(reading.pixels, reading.pointer, reading.screen, false);
  }
  around.SetPositionText(reading.pointer);
}

int SampleStepOf(UINT message, WPARAM wp) {
  if (message == WM_MOUSEWHEEL) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wp);
    if (!(GET_KEYSTATE_WPARAM(wp) & MK_CONTROL) || delta == 0) return 0;
    return delta > 0 ? 1 : -1;
  }
  if (message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) return 0;
  switch (wp) {
    case VK_OEM_PLUS:
    case VK_ADD: return 1;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return -1;
  }
  return 0;
}

}  // namespace tintara
