#pragma once
// A window shaped as a speech balloon: an ellipse with a small pointer on its left, one text
// centred inside. The owner sets text, colours and font before creating it.

#include <windows.h>

#include <string>

#include "core/color/color_value.h"
#include "win/platform/plain_window.h"

namespace tintara {

class CBalloonWnd : public CPlainWindow {
 public:
  struct Look {
    std::wstring text;
    ColorValue text_color = 0;
    ColorValue fill_color = 0xFFFFFF;
    ColorValue border_color = 0;
    int font_height = 12;
    std::wstring font_face;
  };

  explicit CBalloonWnd(Look look) : look_(std::move(look)) {}
  ~CBalloonWnd() override;

  // A pop-up at `place` (screen coordinates) owned by `owner`, shown without the activation.
  // False when the window or its shape could not be made.
  bool Create(HWND owner, const RECT& place);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  LRESULT OnCreate();
  void OnPaint();

  Look look_;
  HFONT font_ = nullptr;
  RECT text_rect_{};
};

}  // namespace tintara
