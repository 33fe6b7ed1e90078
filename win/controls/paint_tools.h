#pragma once
// The small drawing steps every drawn control of the program repeats.

#include <windows.h>

#include <string_view>

#include "core/color/color_value.h"

namespace tintara {

// ColorValue is laid out as the platform's COLORREF (0x00BBGGRR).
constexpr COLORREF ToColorRef(ColorValue value) { return static_cast<COLORREF>(value); }

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
// One-pixel lines: the left and top in one colour, the right and bottom in the other.
void DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
// A filled polygon with an outline, in the given colours.
void DrawPolygon(HDC dc, const POINT* points, int count, COLORREF fill, COLORREF outline);
// Text on a transparent background; greyed it is embossed, as the platform shows disabled
// captions (a highlight copy one pixel down and right under a shadow copy).
void DrawCaption(HDC dc, std::wstring_view text, RECT rect, COLORREF color, bool greyed,
                 UINT format);

// The dialogs' face "宋体" at `points` points on the screen's resolution; null when it cannot
// be made. The caller deletes it.
HFONT CreateSongtiFont(int points);

// Selects the font of `window` (the dialog's, from WM_SETFONT) into `dc` for its lifetime.
class CWindowFontSelection {
 public:
  CWindowFontSelection(HDC dc, HWND window);
  ~CWindowFontSelection();
  CWindowFontSelection(const CWindowFontSelection&) = delete;
  CWindowFontSelection& operator=(const CWindowFontSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace tintara
