#pragma once
// The six favourite buttons: a window of six entries of the saved-colour list, each with its
// place in the list as caption, scrolled six at a time by a press in the "<" or ">" mark
// beside them. A double-click makes the button's colour the current colour.

#include <windows.h>

#include <array>
#include <string>

#include "core/controls/pixel_geometry.h"
#include "core/mainwnd/tintara_dlg_model.h"
#include "win/controls/color_button.h"

namespace tintara {

class CFavouriteButtons {
 public:
  explicit CFavouriteButtons(MainWindowModel& model) : model_(model) {}

  // Attaches the buttons and places the two marks beside the first and the last one.
  void Attach(HWND dialog);

  // A double-click on a favourite button applies its colour; false for any other control.
  bool OnDoubleClick(HWND control);
  // A left press on the window's background at this client point: true when it fell into a
  // mark, which then scrolled the buttons.
  bool OnPress(PixelPoint point);

  // Colours and captions from the model where they changed; a mark that appears or goes is
  // repainted.
  void Show();

  // The marks as the paint handler draws them: only where scrolling that way is possible.
  const PixelRect* BackArrow() const;
  const PixelRect* ForwardArrow() const;

 private:
  void InvalidateMark(const PixelRect& mark) const;

  MainWindowModel& model_;
  HWND dialog_ = nullptr;
  std::array<CColorButton, MainWindowModel::kFavouriteCount> buttons_;
  std::array<std::string, MainWindowModel::kFavouriteCount> captions_;  // as last set
  PixelRect back_arrow_;
  PixelRect forward_arrow_;
  bool back_shown_ = false;
  bool forward_shown_ = false;
};

}  // namespace tintara
