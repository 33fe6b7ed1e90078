#include "win/mainwnd/test_area.h"

#include "core/mainwnd/tintara_dlg_ids.h"
#include "win/platform/text.h"
#include "resources/resource.h"

namespace tintara {

static_assert(main_window_ids::kTestArea == IDC_TEST_AREA);

void CTestArea::Attach(HWND dialog) { button_.Attach(dialog, main_window_ids::kTestArea); }

void CTestArea::Show() {
  const ColorValue background = model_.TestBackground();
  const ColorValue text = model_.TestTextColor();
  // The same colours lit: the pointer over the area must not change the colours it is there
  // to compare.
  if (button_.Background() != background || button_.TextColor() != text) {
    button_.SetColors(background, text);
  }
  if (caption_ != model_.TestCaption()) {
    caption_ = model_.TestCaption();
    SetText(button_.Handle(), caption_);
  }
}

}  // namespace tintara
