#pragma once
// What the main window paints itself, behind its controls: the colour scheme's gradient, the
// user's picture or else the program's own band across the top, the model labels left of the
// component rows and the favourite marks; while minimised, the window icon centred. Drawn into an off-screen
// bitmap and copied in one step, so nothing flickers while the window repaints.

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "core/controls/pixel_geometry.h"
#include "core/mainwnd/color_scheme_list.h"
#include "win/controls/picture.h"

namespace tintara {

class CMainBackground {
 public:
  // The marks to draw, nullptr for one that is not shown.
  struct Marks {
    const PixelRect* back = nullptr;
    const PixelRect* forward = nullptr;
  };

  // Places the labels beside the first edit of each model row and loads the top band; the
  // controls must exist.
  void Attach(HWND dialog);

  // The user's picture over the gradient, from `path` (GBK). A missing file is reported and
  // `path` emptied; a file that is no picture leaves the plain background.
  void LoadPicture(std::string& path);

  // The paint handler's work for WM_PAINT. The compact window (a caption bar) has neither
  // labels nor marks.
  void Paint(const ColorScheme& scheme, const Marks& marks, bool compact);

 private:
  struct Label {
    std::string_view text;
    PixelRect place;
  };
  static constexpr size_t kLabelCount = 4;

  void Draw(HDC dc, const RECT& client, const ColorScheme& scheme, const Marks& marks,
            bool compact);

  void DrawIcon(HDC dc, const RECT& client) const;

  HWND dialog_ = nullptr;
  std::array<Label, kLabelCount> labels_{};
  CPicture picture_;
  // The program's own picture, at its natural height across the top while the user has none.
  CPicture top_band_;
};

}  // namespace tintara
