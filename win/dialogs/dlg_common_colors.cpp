#include "win/dialogs/dlg_common_colors.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "core/color/color_operations.h"
#include "core/color/format_template.h"
#include "core/controls/window_text.h"
#include "core/dialogs/named_colors.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/controls/control_tooltips.h"

namespace tintara {
namespace {

constexpr UINT kTooltipDelayMs = 500;

constexpr ControlTooltip kTooltips[] = {
    {IDC_COMMON_FORMAT, "可选的显示颜色格式列表。"},
    {IDC_COMMON_COLOR_LIST, "常用的颜色及对应编码列表。"},
    {IDC_COMMON_APPLY_FILTER, "在左边的编辑框内输入颜色简称，点击过滤掉无关颜色。"},
    {IDC_COMMON_CODE, "当前选中颜色的对应编码。"},
    {IDC_COMMON_CHOOSE, "点击将当前选中的颜色返回到主界面的取色按钮。"},
    {IDC_COMMON_TEST_AREA, "当前选中颜色的显示效果。"},
    {IDC_COMMON_FILTER, "输入想要搜索的颜色文字简称（例如：红）。"},
};

int Count(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)); }

int Selection(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

}  // namespace

CDlgCommonColors::CDlgCommonColors() : CDialogBase(IDD_COMMON_COLORS) {}

bool CDlgCommonColors::Create(HWND owner, const std::string& formatList, ColorChosen chosen) {
  formats_ = SplitFormatList(formatList);
  // A format is needed to write the entries; the web form is the one every setting falls back to.
  if (formats_.empty()) formats_.emplace_back(kWebColorTemplate);
  chosen_ = std::move(chosen);
  return CDialogBase::Create(owner);
}

void CDlgCommonColors::Show() const {
  if (Handle()) ShowWindow(Handle(), SW_SHOW);
}

void CDlgCommonColors::Hide() const {
  if (Handle()) ShowWindow(Handle(), SW_HIDE);
}

INT_PTR CDlgCommonColors::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
    case WM_CLOSE: Hide(); return TRUE;
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
  }
  return FALSE;
}

INT_PTR CDlgCommonColors::OnInitDialog() {
  SetIcons(IDI_TINTARA);
  test_area_.Attach(Handle(), IDC_COMMON_TEST_AREA);
  drawn_.Attach(Handle());
  const HWND format = Item(IDC_COMMON_FORMAT);
  for (const std::string& f : formats_) {
    // Cut for the drop-down only: the entries are rendered with the format itself.
    SendMessageW(format, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(ToWide(CutForDisplay(f)).c_str()));
  }
  SendMessageW(format, CB_SETCURSEL, 0, 0);
  CreateControlTooltips(Handle(), kTooltips, kTooltipDelayMs);
  Refill();
  SelectEntry(0);
  return TRUE;
}

INT_PTR CDlgCommonColors::OnCommand(UINT id, UINT code, HWND control) {
  switch (id) {
    // Enter: it filters while the filter edit has the focus, and does nothing elsewhere.
    case IDOK:
      if (GetFocus() == Item(IDC_COMMON_FILTER)) ApplyFilter();
      return TRUE;
    case IDCANCEL: Hide(); return TRUE;
    case IDC_COMMON_APPLY_FILTER: ApplyFilter(); return TRUE;
    case IDC_COMMON_CHOOSE: Choose(); return TRUE;
    case IDC_COMMON_FORMAT:
      if (code == CBN_SELCHANGE) OnFormatChanged();
      return TRUE;
    case IDC_COMMON_COLOR_LIST:
      if (code == CBN_SELCHANGE) ShowSelected();
      return TRUE;
  }
  return control == nullptr;
}

const std::string& CDlgCommonColors::SelectedFormat() const {
  const int selected = Selection(Item(IDC_COMMON_FORMAT));
  const auto index = static_cast<std::size_t>(std::max(selected, 0));
  return formats_[std::min(index, formats_.size() - 1)];
}

void CDlgCommonColors::Refill() {
  const HWND list = Item(IDC_COMMON_COLOR_LIST);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  const auto table = NamedColors();
  const std::string& format = SelectedFormat();
  // In table order; the drop-down sorts the texts itself.
  for (const std::size_t i : FilterNamedColors(filter_)) {
    const std::wstring text = ToWide(NamedColorEntryText(table[i], format));
    const LRESULT at = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0) {
      SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(at),
                   static_cast<LPARAM>(NamedColorValue(table[i])));
    }
  }
}

void CDlgCommonColors::SelectEntry(int position) {
  const HWND list = Item(IDC_COMMON_COLOR_LIST);
  const int count = Count(list);
  if (count == 0) return;  // the display keeps what it showed
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(std::clamp(position, 0, count - 1)), 0);
  ShowSelected();
}

std::optional<ColorValue> CDlgCommonColors::SelectedColor() const {
  const HWND list = Item(IDC_COMMON_COLOR_LIST);
  const int selected = Selection(list);
  if (selected < 0) return std::nullopt;
  return static_cast<ColorValue>(
      SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0) & kMaxColorValue);
}

void CDlgCommonColors::ShowSelected() {
  const std::optional<ColorValue> selected = SelectedColor();
  if (!selected) return;
  const ColorValue color = *selected;
  SetText(Item(IDC_COMMON_CODE), RenderColor(color, SelectedFormat()));
  // The caption in the inverse stays readable on any colour, and the pointer over the area
  // must not change the colour it is there to show.
  test_area_.SetColors(color, InvertColor(color));
  test_area_.SetHotColors(color, InvertColor(color));
}

void CDlgCommonColors::ApplyFilter() {
  filter_ = TrimFilter(GetText(Item(IDC_COMMON_FILTER)));
  Refill();
  SelectEntry(0);
}

void CDlgCommonColors::OnFormatChanged() {
  const int previous = Selection(Item(IDC_COMMON_COLOR_LIST));
  Refill();
  SelectEntry(previous);
}

void CDlgCommonColors::Choose() {
  const std::optional<ColorValue> selected = SelectedColor();
  if (selected && chosen_) chosen_(*selected);
  Hide();
}

}  // namespace tintara
