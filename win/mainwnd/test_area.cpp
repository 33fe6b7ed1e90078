#include "win/mainwnd/test_area.h"

#include "core/mainwnd/main_window_ids.h"
#include "win/app/text.h"

namespace tintara {

void CTestArea::Attach(HWND dialog) {
  button_.Attach(dialog, main_window_ids::kTestArea);
}

void CTestArea::Show() {
  const ColorValue background = model_.TestBackground();
  const ColorValue text = model_.TestTextColor();
  if (button_.Background() != background || button_.TextColor() != text) {
    // The pointer over the area must not change the colours it is there to compare.
    button_.SetColors(background, text);
    button_.SetHotColors(background, text);
  }
  if (caption_ != model_.TestCaption()) {
    caption_ = model_.TestCaption();
    SetText(button_.Handle(), caption_);
  }
}

}  // namespace tintara
