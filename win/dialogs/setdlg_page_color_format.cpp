#include "win/dialogs/setdlg_page_color_format.h"

#include "core/controls/window_text.h"
#include "core/dialogs/property_sheet_with_logo_dlg_ids.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

static_assert(settings_sheet_ids::kClipboardFormat == IDC_CLIPBOARD_FORMAT &&
              settings_sheet_ids::kPasteFormat == IDC_PASTE_FORMAT &&
              settings_sheet_ids::kTooltipFormat == IDC_TOOLTIP_FORMAT &&
              settings_sheet_ids::kInputFormat == IDC_INPUT_FORMAT &&
              settings_sheet_ids::kZoomHintFormat == IDC_ZOOM_HINT_FORMAT &&
              settings_sheet_ids::kAroundTitleFormat == IDC_AROUND_TITLE_FORMAT);

}  // namespace

CSetdlgPageColorFormat::CSetdlgPageColorFormat(Settings& settings)
    : CSettingsPage(IDD_SETTINGS_COLOR_FORMAT), settings_(settings) {}

void CSetdlgPageColorFormat::Fill() {
  for (std::size_t i = 0; i < kFormatChoices.size(); ++i) {
    const FormatChoice& choice = kFormatChoices[i];
    const HWND combo = Item(choice.control_id);
    entries_[i] = FormatEntries(settings_, choice.readable_only);
    SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries_[i]) {
      // Cut for the drop-down only: the apply takes the entry itself.
      SendMessageW(combo, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(ToWide(CutForDisplay(entry)).c_str()));
    }
    SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
    const FormatSelection selection =
        SelectFormat(entries_[i], settings_.*choice.setting, choice.what);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selection.index), 0);
    InvalidateRect(combo, nullptr, TRUE);
    if (selection.message) {
      MarkChanged();
      Show(*selection.message);
    }
  }
}

void CSetdlgPageColorFormat::OnCommandFrom(int, UINT code) {
  if (code == CBN_SELCHANGE) MarkChanged();
}

bool CSetdlgPageColorFormat::OnApply() {
  for (std::size_t i = 0; i < kFormatChoices.size(); ++i) {
    const auto index = SendMessageW(Item(kFormatChoices[i].control_id), CB_GETCURSEL, 0, 0);
    const bool chosen = index >= 0 && static_cast<std::size_t>(index) < entries_[i].size();
    settings_.*kFormatChoices[i].setting =
        chosen ? entries_[i][static_cast<std::size_t>(index)] : "";
  }
  // Filled again as on activation, once the sheet has finished applying every page (the
  // maintenance page's list among them).
  PostMessageW(Handle(), kActivatedMessage, 0, 0);
  return true;
}

}  // namespace tintara
