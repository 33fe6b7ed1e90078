#include "win/mainwnd/main_background.h"

#include "core/mainwnd/background_gradient.h"
#include "core/mainwnd/component_table.h"
#include "core/mainwnd/favourite_arrows.h"
#include "core/mainwnd/tintara_dlg_ids.h"
#include "core/shell/picture_file.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"
#include "win/mainwnd/window_geometry.h"

namespace tintara {
namespace {

// The label ends this far left of its row's first edit.
constexpr int kLabelGap = 3;

struct LabelRow {
  std::string_view text;
  ComponentIndex first;
};
constexpr std::array<LabelRow, 4> kLabelRows = {
    {{"RGB", kComponentR}, {"HSV", kComponentH}, {"Lab", kComponentL}, {"CMYK", kComponentC}}};

void DrawMark(HDC dc, const PixelRect& mark, bool pointsLeft) {
  const int middle = (mark.top + mark.bottom) / 2;
  const int tip = pointsLeft ? mark.left : mark.right - 1;
  const int base = pointsLeft ? mark.right - 1 : mark.left;
  const POINT corners[] = {{tip, middle}, {base, mark.top}, {base, mark.bottom - 1}};
  const COLORREF color = ToColorRef(favourite_arrows::kArrowColor);
  DrawPolygon(dc, corners, 3, color, color);
}

}  // namespace

void CMainBackground::Attach(HWND dialog) {
  dialog_ = dialog;
  const PixelRect slider =
      ClientRectOf(GetDlgItem(dialog, main_window_ids::kComponentSlider), dialog);
  for (size_t i = 0; i < kLabelRows.size(); ++i) {
    const int id = kComponents[kLabelRows[i].first].controlId;
    const PixelRect edit = ClientRectOf(GetDlgItem(dialog, id), dialog);
    labels_[i] = {kLabelRows[i].text, {slider.right, edit.top, edit.left - kLabelGap, edit.bottom}};
  }
  top_band_.LoadFromResource(IDR_BACKGROUND_PICTURE, L"jpg");
}

void CMainBackground::LoadPicture(std::string& path) {
  picture_.Release();
  const fs::Path file = ToWide(path);
  const PictureFile read = ReadPictureFile(file);
  switch (read.status) {
    case PictureFileStatus::kRead: picture_.LoadFromBytes(read.bytes); break;
    case PictureFileStatus::kMissing:
      ShowMessage(dialog_,
                  ToWide(MissingPictureMessage(LoadGbkString(IDS_BACKGROUND_MISSING), file)),
                  LoadWideString(IDS_ERROR_TITLE), MB_OK | MB_ICONERROR);
      path.clear();
      break;
    // Beyond the cap, empty or unreadable: the plain background, the setting kept as it is.
    case PictureFileStatus::kNoPath:
    case PictureFileStatus::kTooLarge:
    case PictureFileStatus::kUnreadable: break;
  }
}

void CMainBackground::Paint(const ColorScheme& scheme, const Marks& marks, bool compact) {
  PAINTSTRUCT paint;
  const HDC window_dc = BeginPaint(dialog_, &paint);
  if (!window_dc) return;
  RECT client{};
  GetClientRect(dialog_, &client);
  {
    const COffscreenPainter buffer(window_dc, paint.rcPaint);
    if (IsIconic(dialog_)) {
      DrawIcon(buffer.Dc(), client);
    } else {
      Draw(buffer.Dc(), client, scheme, marks, compact);
    }
  }
  EndPaint(dialog_, &paint);
}

void CMainBackground::Draw(HDC dc, const RECT& client, const ColorScheme& scheme,
                           const Marks& marks, bool compact) {
  for (const GradientFill& fill : BackgroundGradient(client.right, scheme)) {
    FillSolid(dc, {fill.x0, 0, fill.x1, client.bottom}, ToColorRef(fill.color));
  }
  if (!picture_.Empty()) {
    picture_.Draw(dc, client);
  } else {
    const RECT top = {0, 0, client.right, top_band_.Size().cy};
    top_band_.Draw(dc, top);
  }
  if (compact) return;
  {
    const CWindowFontSelection font(dc, dialog_);
    for (const Label& label : labels_) {
      DrawCaption(dc, ToWide(label.text), ToRect(label.place), ToColorRef(LabelColor(scheme)),
                  false, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  if (marks.back) DrawMark(dc, *marks.back, true);
  if (marks.forward) DrawMark(dc, *marks.forward, false);
}

void CMainBackground::DrawIcon(HDC dc, const RECT& client) const {
  FillSolid(dc, client, GetSysColor(COLOR_3DFACE));
  const auto icon = reinterpret_cast<HICON>(SendMessageW(dialog_, WM_GETICON, ICON_BIG, 0));
  if (!icon) return;
  const int width = GetSystemMetrics(SM_CXICON);
  const int height = GetSystemMetrics(SM_CYICON);
  DrawIconEx(dc, (client.right - width + 1) / 2, (client.bottom - height + 1) / 2, icon, width,
             height, 0, nullptr, DI_NORMAL);
}

}  // namespace tintara
