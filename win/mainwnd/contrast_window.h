#pragma once
// "对比度 - Huemira" (dialog 280): a small modeless window that shows the test area's text
// colour on its background colour as normal and as large text, their contrast ratio and its
// pass marks, and follows the test area while it is open. "互换" swaps the test area's two
// colours, "复制" puts the three lines on the clipboard. Closing it only hides it.

#include <windows.h>

#include <functional>

#include "core/color/color_value.h"
#include "win/controls/color_button.h"
#include "win/platform/dialog_base.h"

namespace tintara {

class CContrastWindow : public CDialogBase {
 public:
  using SwapColors = std::function<void()>;

  CContrastWindow();

  // Creates the window on first use, owned by `owner`, then shows and activates it with the
  // two colours; `swap` is what "互换" asks the owner to do.
  void Show(HWND owner, ColorValue text, ColorValue background, SwapColors swap);
  // The test area's colours now; nothing while the window does not exist.
  void Follow(ColorValue text, ColorValue background);

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(UINT id);
  INT_PTR OnDestroy();
  void Copy() const;

  CColorButton normal_sample_;
  CColorButton large_sample_;
  HFONT large_font_ = nullptr;
  SwapColors swap_;
  ColorValue text_ = 0;
  ColorValue background_ = 0;
};

}  // namespace tintara
