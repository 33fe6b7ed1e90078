#include "win/dialogs/dlg_colors.h"

#include <utility>

#include "core/controls/control_messages.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

// The mode buttons in mode order: R, G, B, H, S, V, L, a, b.
constexpr std::array<int, kColorModeCount> kModeButtons = {
    IDC_PALETTE_MODE_R, IDC_PALETTE_MODE_G,     IDC_PALETTE_MODE_B,
    IDC_PALETTE_MODE_H, IDC_PALETTE_MODE_S,     IDC_PALETTE_MODE_V,
    IDC_PALETTE_MODE_L, IDC_PALETTE_MODE_LAB_A, IDC_PALETTE_MODE_LAB_B};

constexpr COLORREF kPreviewOutline = RGB(153, 204, 243);

int ModeOfButton(UINT id) {
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    if (kModeButtons[static_cast<std::size_t>(mode)] == static_cast<int>(id)) return mode;
  }
  return -1;
}

// The edit object of the window, or nullptr: a posted message may name any window.
template <typename Edit, std::size_t N>
const Edit* FindEdit(const std::array<Edit, N>& edits, HWND window) {
  for (const Edit& edit : edits) {
    if (window && edit.Handle() == window) return &edit;
  }
  return nullptr;
}

void Trace(const char* text) { OutputDebugStringA(text); }

// The pictures worker's jobs; the edits worker has one.
constexpr CoalescingWorker::Jobs kBarPicture = 1;
constexpr CoalescingWorker::Jobs kFieldPicture = 2;
constexpr CoalescingWorker::Jobs kEditTexts = 1;

}  // namespace

CDlgColors::CDlgColors() : CDialogBase(IDD_PALETTE) {}

CDlgColors::~CDlgColors() {
  // The window goes first (its destruction stops the workers); without a window the workers
  // are stopped here, before the objects they use go.
  Destroy();
  StopWorkers();
}

bool CDlgColors::Create(HWND owner, ColorChosen chosen) {
  chosen_ = std::move(chosen);
  model_.Load(0);
  return CDialogBase::Create(owner);
}

void CDlgColors::LoadColor(ColorValue color) {
  // What was typed before the dialog was last hidden is over: every edit takes the new colour,
  // the focused one as well.
  for (int i = 0; i < kPaletteEditCount; ++i) {
    const HWND edit = Item(kComponents[static_cast<std::size_t>(i)].controlId);
    SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
  }
  Apply(model_.Load(color));
}

void CDlgColors::Show() const {
  if (Handle()) ShowWindow(Handle(), SW_SHOW);
}

void CDlgColors::Hide() const {
  if (Handle()) ShowWindow(Handle(), SW_HIDE);
}

INT_PTR CDlgColors::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_DESTROY: return OnDestroy();
    case WM_COMMAND: return OnCommand(LOWORD(wp), HIWORD(wp));
    case WM_CLOSE: Hide(); return TRUE;
    case WM_PAINT: return OnPaint();
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    case control_messages::kSliderMoved:
    case control_messages::kSliderChanged: return OnBar();
    case control_messages::kFieldPointChanged: return OnField();
    case control_messages::kIntegerEditChanged: return OnIntegerEdit(reinterpret_cast<HWND>(wp));
    case control_messages::kPercentEditChanged: return OnPercentEdit(reinterpret_cast<HWND>(wp));
    case kEditTextsReadyMessage: return OnEditTextsReady();
  }
  return FALSE;
}

INT_PTR CDlgColors::OnInitDialog() {
  SetIcons(IDI_TINTARA);
  AttachEdits();
  CheckRadioButton(Handle(), kModeButtons.front(), kModeButtons.back(), kModeButtons.front());
  bar_.AttachPicture(Handle(), IDC_PALETTE_BAR);
  field_.AttachPicture(Handle(), IDC_PALETTE_FIELD);
  StartWorkers();
  drawn_.Attach(Handle());
  return TRUE;
}

INT_PTR CDlgColors::OnDestroy() {
  StopWorkers();
  return FALSE;
}

void CDlgColors::AttachEdits() {
  std::size_t integers = 0;
  std::size_t percentages = 0;
  for (int i = 0; i < kPaletteEditCount; ++i) {
    const Component& c = kComponents[static_cast<std::size_t>(i)];
    if (c.kind == EditKind::kInteger) {
      CIntegerEdit& edit = integer_edits_[integers++];
      edit.Attach(Handle(), c.controlId);
      edit.SetRange(c.minimum, c.maximum);
    } else {
      percentage_edits_[percentages++].Attach(Handle(), c.controlId);
    }
  }
}

INT_PTR CDlgColors::OnCommand(UINT id, UINT code) {
  switch (id) {
    case IDOK: Choose(); return TRUE;
    case IDCANCEL: Hide(); return TRUE;
    case IDC_PALETTE_WEB_SAFE:
      if (code == BN_CLICKED) Apply(model_.ToggleWebSafe());
      return TRUE;
  }
  const int mode = ModeOfButton(id);
  if (mode < 0 || code != BN_CLICKED) return FALSE;
  // The mode buttons share no group with the edits between them: the mark is set here.
  CheckRadioButton(Handle(), kModeButtons.front(), kModeButtons.back(), static_cast<int>(id));
  Apply(model_.SelectMode(mode));
  return TRUE;
}

void CDlgColors::Choose() {
  // The colour goes first: the main window may show it before this window is hidden.
  if (chosen_) chosen_(model_.CurrentValue());
  Hide();
}

INT_PTR CDlgColors::OnBar() {
  Apply(model_.OnBarMoved(bar_.Value()), ChangeSource::kBar);
  return TRUE;
}

INT_PTR CDlgColors::OnField() {
  const auto [x, y] = field_.SelectedValues();
  Apply(model_.OnFieldMoved(x, y), ChangeSource::kField);
  return TRUE;
}

INT_PTR CDlgColors::OnIntegerEdit(HWND edit) {
  if (const CIntegerEdit* found = FindEdit(integer_edits_, edit)) {
    Apply(model_.OnIntegerEdit(GetDlgCtrlID(edit), found->Value()));
  }
  return TRUE;
}

INT_PTR CDlgColors::OnPercentEdit(HWND edit) {
  if (const CPercentageEdit* found = FindEdit(percentage_edits_, edit)) {
    Apply(model_.OnPercentEdit(GetDlgCtrlID(edit), found->Value()));
  }
  return TRUE;
}

void CDlgColors::Apply(PaletteWork work, ChangeSource source) {
  if (!Handle()) return;
  const int mode = model_.Mode();
  const int barValue = model_.BarValue();
  bar_.Show(mode, model_.BarFixedComponents(), barValue, model_.WebSafe());
  field_.Show(mode, barValue, model_.WebSafe());
  if (source != ChangeSource::kField) {
    const auto [x, y] = model_.FieldValues();
    field_.SelectValues(x, y);
  }
  {
    const std::lock_guard<std::mutex> guard(colour_lock_);
    shared_colour_ = model_.Current();
  }
  // A worker that is busy does these in its next pass.
  pictures_worker_.Ask((work.barImage ? kBarPicture : 0) | (work.fieldImage ? kFieldPicture : 0));
  if (work.edits) edits_worker_.Ask(kEditTexts);
}

INT_PTR CDlgColors::OnEditTextsReady() {
  PaletteEditTexts texts;
  {
    const std::lock_guard<std::mutex> guard(colour_lock_);
    texts = ready_texts_;
  }
  const HWND focus = GetFocus();
  for (int i = 0; i < kPaletteEditCount; ++i) {
    const HWND edit = Item(kComponents[static_cast<std::size_t>(i)].controlId);
    // The edit the user is typing in keeps what was typed; it shows the value again when it
    // loses the focus.
    if (edit == focus && SendMessageW(edit, EM_GETMODIFY, 0, 0)) continue;
    const std::string& text = texts[static_cast<std::size_t>(i)];
    if (GetText(edit) != text) SetText(edit, text);
  }
  const RECT preview = PreviewRect();
  InvalidateRect(Handle(), &preview, FALSE);
  return TRUE;
}

// ---- Preview ----

RECT CDlgColors::PreviewRect() const {
  RECT rect{};
  const HWND frame = Item(IDC_PALETTE_PREVIEW);
  if (!frame) return rect;
  GetWindowRect(frame, &rect);
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

INT_PTR CDlgColors::OnPaint() {
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(Handle(), &paint);
  const RECT preview = PreviewRect();
  {
    const COffscreenPainter buffer(target, preview);
    PaintPreview(buffer.Dc(), preview);
  }
  EndPaint(Handle(), &paint);
  return TRUE;
}

void CDlgColors::PaintPreview(HDC dc, const RECT& preview) const {
  FillRect(dc, &preview, GetSysColorBrush(COLOR_BTNFACE));
  RECT inside = preview;
  InflateRect(&inside, -1, -1);
  const int middle = (inside.top + inside.bottom) / 2;
  FillSolid(dc, {inside.left, inside.top, inside.right, middle}, ToColorRef(model_.CurrentValue()));
  FillSolid(dc, {inside.left, middle, inside.right, inside.bottom},
            ToColorRef(model_.StartingColor()));
  const HBRUSH outline = CreateSolidBrush(kPreviewOutline);
  FrameRect(dc, &preview, outline);
  DeleteObject(outline);
}

// ---- Workers ----

void CDlgColors::StartWorkers() {
  if (!edits_worker_.Start([this](CoalescingWorker::Jobs) { ThreadProc_UpdateEditsValueFunc(); })) {
    Trace("[CDlgColors::OnInitDialog]Create thread for ThreadProc_UpdateEditsValueFunc failed.");
  }
  if (!pictures_worker_.Start([this](CoalescingWorker::Jobs pictures) {
        ThreadProc_UpdateColorRectAndBarFunc(pictures);
      })) {
    Trace(
        "[CDlgColors::OnInitDialog]Create thread for ThreadProc_UpdateColorRectAndBarFunc "
        "failed.");
  }
}

void CDlgColors::StopWorkers() {
  pictures_worker_.Stop();
  edits_worker_.Stop();
}

void CDlgColors::ThreadProc_UpdateColorRectAndBarFunc(CoalescingWorker::Jobs pictures) {
  if (pictures & kBarPicture) bar_.RenderPicture();
  if (pictures & kFieldPicture) field_.RenderPicture();
}

void CDlgColors::ThreadProc_UpdateEditsValueFunc() {
  CurrentColor colour;
  {
    const std::lock_guard<std::mutex> guard(colour_lock_);
    colour = shared_colour_;
  }
  const PaletteEditTexts texts = PaletteTexts(colour);
  {
    const std::lock_guard<std::mutex> guard(colour_lock_);
    ready_texts_ = texts;
  }
  PostMessageW(Handle(), kEditTextsReadyMessage, 0, 0);
}

}  // namespace tintara
