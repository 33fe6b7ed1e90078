#include "win/controls/component_slider.h"

#include <iterator>

#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

// Across the axis, from the middle of the client area: the drawn channel, the marks beside it
// and the thumb's two triangles pointing at it from the edges.
constexpr int kChannelHalfWidth = 2;
constexpr int kTickLength = 3;
constexpr int kMarkLength = 3;
constexpr int kMarkThickness = 2;
constexpr int kThumbHalfLength = 4;
constexpr int kThumbEdgeGap = 1;

// Drawing in "along the axis" and "across it" coordinates, so one painter serves both
// orientations.
class AxisFrame {
 public:
  AxisFrame(const RECT& client, bool vertical) : vertical_(vertical) {
    acrossStart_ = vertical ? client.left : client.top;
    acrossEnd_ = vertical ? client.right : client.bottom;
  }
  int AcrossStart() const { return acrossStart_; }
  int AcrossEnd() const { return acrossEnd_; }
  int AcrossMiddle() const { return (acrossStart_ + acrossEnd_) / 2; }
  RECT Rect(int alongFrom, int alongTo, int acrossFrom, int acrossTo) const {
    if (vertical_) return {acrossFrom, alongFrom, acrossTo, alongTo};
    return {alongFrom, acrossFrom, alongTo, acrossTo};
  }
  POINT Point(int along, int across) const {
    return vertical_ ? POINT{across, along} : POINT{along, across};
  }

 private:
  bool vertical_;
  int acrossStart_ = 0;
  int acrossEnd_ = 0;
};

RECT ClientRectOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

void DrawChannel(HDC dc, const ComponentSliderModel& model, const AxisFrame& frame) {
  const PixelRect channel = model.Channel();
  const bool vertical = model.Orientation() == SliderOrientation::kVertical;
  const int from = vertical ? channel.top : channel.left;
  const int to = vertical ? channel.bottom : channel.right;
  const int middle = frame.AcrossMiddle();
  // One pixel past the end, so the thumb at the maximum still points at the channel.
  const RECT rect =
      frame.Rect(from, to + 1, middle - kChannelHalfWidth, middle + kChannelHalfWidth);
  FillSolid(dc, rect, ToColorRef(ComponentSliderModel::kBackgroundColor));
  const HBRUSH outline = CreateSolidBrush(ToColorRef(model.ChannelColor()));
  FrameRect(dc, &rect, outline);
  DeleteObject(outline);
}

void DrawTicks(HDC dc, const ComponentSliderModel& model, const AxisFrame& frame) {
  const COLORREF color = ToColorRef(model.ChannelColor());
  const int nearStart = frame.AcrossStart();
  const int farEnd = frame.AcrossEnd();
  for (const int along : model.TickPositions()) {
    FillSolid(dc, frame.Rect(along, along + 1, nearStart, nearStart + kTickLength), color);
    FillSolid(dc, frame.Rect(along, along + 1, farEnd - kTickLength, farEnd), color);
  }
}

void DrawMarks(HDC dc, const ComponentSliderModel& model, const AxisFrame& frame) {
  const int before = frame.AcrossMiddle() - kChannelHalfWidth - 1;
  const int after = frame.AcrossMiddle() + kChannelHalfWidth + 1;
  for (const SliderMark& mark : model.Marks()) {
    const int along = model.MarkPosition(mark) - kMarkThickness / 2;
    const COLORREF color = ToColorRef(model.MarkColor(mark));
    FillSolid(dc, frame.Rect(along, along + kMarkThickness, before - kMarkLength, before), color);
    FillSolid(dc, frame.Rect(along, along + kMarkThickness, after, after + kMarkLength), color);
  }
}

void DrawThumb(HDC dc, const ComponentSliderModel& model, const AxisFrame& frame) {
  const int centre = model.ThumbCentre();
  const int middle = frame.AcrossMiddle();
  const int nearBase = frame.AcrossStart() + kThumbEdgeGap;
  const int farBase = frame.AcrossEnd() - 1 - kThumbEdgeGap;
  const POINT nearSide[] = {frame.Point(centre - kThumbHalfLength, nearBase),
                            frame.Point(centre + kThumbHalfLength, nearBase),
                            frame.Point(centre, middle - kChannelHalfWidth - 1)};
  const POINT farSide[] = {frame.Point(centre - kThumbHalfLength, farBase),
                           frame.Point(centre + kThumbHalfLength, farBase),
                           frame.Point(centre, middle + kChannelHalfWidth)};
  const COLORREF fill = ToColorRef(ComponentSliderModel::kThumbFillColor);
  const COLORREF outline = ToColorRef(ComponentSliderModel::kThumbOutlineColor);
  DrawPolygon(dc, nearSide, static_cast<int>(std::size(nearSide)), fill, outline);
  DrawPolygon(dc, farSide, static_cast<int>(std::size(farSide)), fill, outline);
}

LPCWSTR CursorName(SliderCursor cursor) {
  switch (cursor) {
    case SliderCursor::kSizeNorthSouth: return IDC_SIZENS;
    case SliderCursor::kSizeWestEast: return IDC_SIZEWE;
    case SliderCursor::kArrow: break;
  }
  return IDC_ARROW;
}

}  // namespace

bool CComponentSlider::SetRange(int minimum, int maximum) {
  if (!model_.SetRange(minimum, maximum)) return false;
  Repaint();
  return true;
}

bool CComponentSlider::SetValue(int value) {
  if (!model_.SetValue(value)) return false;
  Repaint();
  return true;
}

void CComponentSlider::SetChannelColor(ColorValue color) {
  model_.SetChannelColor(color);
  Repaint();
}

void CComponentSlider::SetOrientation(SliderOrientation orientation) {
  model_.SetOrientation(orientation);
  Repaint();
}

void CComponentSlider::SetState(int minimum, int maximum, int value,
                                const std::vector<SliderMark>& marks) {
  bool changed = false;
  if (model_.Minimum() != minimum || model_.Maximum() != maximum) {
    changed = model_.SetRange(minimum, maximum);
  }
  if (model_.Value() != value) changed = model_.SetValue(value) || changed;
  if (model_.Marks() != marks) {
    model_.ClearMarks();
    for (const SliderMark& mark : marks) model_.AddMark(mark);
    changed = true;
  }
  if (changed) Repaint();
}

void CComponentSlider::AddMark(const SliderMark& mark) {
  model_.AddMark(mark);
  Repaint();
}

void CComponentSlider::ClearMarks() {
  model_.ClearMarks();
  Repaint();
}

void CComponentSlider::SyncClientRect() {
  const RECT client = ClientRectOf(Handle());
  model_.SetClientRect({client.left, client.top, client.right, client.bottom});
}

void CComponentSlider::Notify(SliderNotice notice) const {
  if (notice == SliderNotice::kNone) return;
  PostMessageW(GetParent(Handle()), static_cast<UINT>(notice), reinterpret_cast<WPARAM>(Handle()),
               0);
}

void CComponentSlider::OnResized() {
  SyncClientRect();
  Repaint();
}

LRESULT CComponentSlider::OnPaint() {
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(Handle(), &paint);
  SyncClientRect();
  const RECT client = ClientRectOf(Handle());
  {
    const COffscreenPainter buffer(target, client);
    const HDC dc = buffer.Dc();
    const AxisFrame frame(client, model_.Orientation() == SliderOrientation::kVertical);
    FillSolid(dc, client, ToColorRef(ComponentSliderModel::kBackgroundColor));
    DrawChannel(dc, model_, frame);
    DrawTicks(dc, model_, frame);
    DrawMarks(dc, model_, frame);
    DrawThumb(dc, model_, frame);
  }
  EndPaint(Handle(), &paint);
  return 0;
}

LRESULT CComponentSlider::OnButtonDown(PixelPoint point) {
  // The arrow keys work on the slider the user last touched.
  SetFocus(Handle());
  SyncClientRect();
  const SliderNotice notice = model_.Press(point);
  if (model_.Dragging()) {
    SetCapture(Handle());
    SetCursor(LoadCursorW(nullptr, CursorName(model_.CursorAt(point))));
  }
  Notify(notice);
  Repaint();
  return 0;
}

LRESULT CComponentSlider::OnMouseMove(PixelPoint point) {
  const SliderNotice notice = model_.Move(point);
  if (notice == SliderNotice::kNone) return 0;
  Notify(notice);
  Repaint();
  return 0;
}

LRESULT CComponentSlider::OnButtonUp(PixelPoint point) {
  if (!model_.Dragging()) return 0;
  // The model lets go first, so the capture change that follows finds no drag to end.
  Notify(model_.Release(point));
  ReleaseCapture();
  Repaint();
  return 0;
}

LRESULT CComponentSlider::OnCaptureChanged(HWND gainer) {
  // Another window took the mouse (a message box, a switch of task): end the drag where the
  // pointer is, so the parent still hears that it ended.
  if (!model_.Dragging() || gainer == Handle()) return 0;
  Notify(model_.Release(PointerInClient()));
  Repaint();
  return 0;
}

LRESULT CComponentSlider::OnKeyDown(WPARAM wp, LPARAM lp) {
  const std::optional<ArrowKey> key = ArrowKeyOf(wp);
  if (!key) return DefaultProc(WM_KEYDOWN, wp, lp);
  const SliderNotice notice = model_.Key(*key);
  Notify(notice);
  if (notice != SliderNotice::kNone) Repaint();
  return 0;
}

LRESULT CComponentSlider::OnSetCursor(WPARAM wp, LPARAM lp) {
  if (LOWORD(lp) != HTCLIENT) return DefaultProc(WM_SETCURSOR, wp, lp);
  SyncClientRect();
  SetCursor(LoadCursorW(nullptr, CursorName(model_.CursorAt(PointerInClient()))));
  return TRUE;
}

}  // namespace tintara
