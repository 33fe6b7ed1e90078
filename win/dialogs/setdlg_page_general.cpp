#include "win/dialogs/setdlg_page_general.h"

#include <commctrl.h>

#include "core/controls/window_text.h"
#include "core/dialogs/property_sheet_with_logo_dlg_ids.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/platform/common_dialogs.h"

namespace tintara {
namespace {

static_assert(settings_sheet_ids::kLetMultipleRun == IDC_LET_MULTIPLE_RUN &&
              settings_sheet_ids::kAutoBackup == IDC_AUTO_BACKUP &&
              settings_sheet_ids::kCloseToolTip == IDC_CLOSE_TOOLTIP &&
              settings_sheet_ids::kShowAdvancedOption == IDC_SHOW_ADVANCED_OPTION &&
              settings_sheet_ids::kAutoSimplifyWindow == IDC_AUTO_SIMPLIFY_WINDOW &&
              settings_sheet_ids::kConfirmBeforeExit == IDC_CONFIRM_BEFORE_EXIT &&
              settings_sheet_ids::kDontSaveColor == IDC_DONT_SAVE_COLOR &&
              settings_sheet_ids::kBeepWhenError == IDC_BEEP_WHEN_ERROR &&
              settings_sheet_ids::kShowTrayWhenMinimized == IDC_SHOW_TRAY_WHEN_MINIMIZED &&
              settings_sheet_ids::kIsTopMost == IDC_IS_TOP_MOST);

constexpr std::string_view kBackgroundTitle = "选择作为背景的位图文件";
constexpr std::string_view kBackgroundFilter =
    "图形文件(*.jpg)|*.jpg|位图文件(*.bmp)|*.bmp|动画文件(*.gif)|*.gif|其他文件(*.*)|*.*|";

}  // namespace

CSetdlgPageGeneral::CSetdlgPageGeneral(Settings& settings, std::vector<ColorScheme>& schemes)
    : CSettingsPage(IDD_SETTINGS_GENERAL), settings_(settings), schemes_(schemes) {}

void CSetdlgPageGeneral::OnInit() {
  ShowChecks(kGeneralPageChecks, settings_);
  SetCheck(IDC_AUTO_BACKUP, settings_.AutoBackupData);
  SendMessageW(Item(IDC_BACKUP_TIMES), EM_LIMITTEXT, 2, 0);
  // A hand-edited count outside 0..10 shows as the bound the apply would store.
  SetText(Item(IDC_BACKUP_TIMES),
          std::to_string(
              CorrectNumber(NumberField::kBackupCount, settings_.AutoBackupDataTimes).value));
  SetText(Item(IDC_BACKGROUND_PATH), settings_.BackgroundPath);
  EnableDefaultBackground();
  EnableBackupCount();
  first_color_.Attach(Handle(), IDC_SCHEME_FIRST_COLOR);
  second_color_.Attach(Handle(), IDC_SCHEME_SECOND_COLOR);
  const HWND list = Item(IDC_COLOR_SCHEME);
  for (const ColorScheme& scheme : schemes_) {
    // Cut for the drop-down only: the schemes keep their names.
    SendMessageW(list, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(ToWide(CutForDisplay(scheme.name)).c_str()));
  }
  const int index = InitialSchemeIndex(schemes_, settings_.ColorStyleSetting);
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowScheme(index);
}

void CSetdlgPageGeneral::OnCommandFrom(int id, UINT code) {
  if (IsCheckOf(kGeneralPageChecks, id) || id == IDC_AUTO_BACKUP) {
    if (code == BN_CLICKED) MarkChanged();
    EnableBackupCount();
    return;
  }
  switch (id) {
    case IDC_BACKUP_TIMES:
      if (code == EN_CHANGE) MarkChanged();
      if (code == EN_KILLFOCUS) {
        CorrectBackupCount(ReadFieldNumber(GetText(Item(IDC_BACKUP_TIMES))));
      }
      return;
    case IDC_COLOR_SCHEME:
      if (code == CBN_SELCHANGE) {
        ShowScheme(SelectedScheme());
        MarkChanged();
      }
      return;
    case IDC_SCHEME_FIRST_COLOR:
      if (code == BN_CLICKED) ChooseColorFor(first_color_);
      return;
    case IDC_SCHEME_SECOND_COLOR:
      if (code == BN_CLICKED) ChooseColorFor(second_color_);
      return;
    case IDC_BACKGROUND_PATH:
      if (code == EN_CHANGE) {
        EnableDefaultBackground();
        MarkChanged();
      }
      return;
    case IDC_BROWSE_BACKGROUND:
      if (code == BN_CLICKED) BrowseBackground();
      return;
    case IDC_DEFAULT_BACKGROUND:
      if (code == BN_CLICKED) {
        SetText(Item(IDC_BACKGROUND_PATH), "");
        // The focus would otherwise stay on the button it disables.
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_BACKGROUND_PATH)),
                     TRUE);
        EnableDefaultBackground();
      }
      return;
  }
}

INT_PTR CSetdlgPageGeneral::OnControlNotify(const NMHDR& header) {
  if (header.idFrom == IDC_BACKUP_TIMES_SPIN && header.code == UDN_DELTAPOS) {
    return OnSpin(reinterpret_cast<const NMUPDOWN&>(header));
  }
  return FALSE;
}

INT_PTR CSetdlgPageGeneral::OnSpin(const NMUPDOWN& spin) {
  const NumberCorrection corrected =
      SpinBackupCount(ReadFieldNumber(GetText(Item(IDC_BACKUP_TIMES))), spin.iDelta);
  SetText(Item(IDC_BACKUP_TIMES), std::to_string(corrected.value));
  if (corrected.message) ShowLater(*corrected.message);
  // The spin keeps no position of its own: the field is the value.
  return SetMessageResult(TRUE);
}

void CSetdlgPageGeneral::CorrectBackupCount(std::int64_t value) const {
  const NumberCorrection corrected = CorrectNumber(NumberField::kBackupCount, value);
  if (!corrected.message) return;
  SetText(Item(IDC_BACKUP_TIMES), std::to_string(corrected.value));
  Show(*corrected.message);
}

void CSetdlgPageGeneral::EnableBackupCount() const {
  const BOOL on = Checked(IDC_AUTO_BACKUP);
  EnableWindow(Item(IDC_BACKUP_TIMES), on);
  EnableWindow(Item(IDC_BACKUP_TIMES_SPIN), on);
}

int CSetdlgPageGeneral::SelectedScheme() const {
  return static_cast<int>(SendMessageW(Item(IDC_COLOR_SCHEME), CB_GETCURSEL, 0, 0));
}

void CSetdlgPageGeneral::ShowScheme(int index) {
  const ColorScheme& scheme = SchemeAt(schemes_, index);
  for (auto [button, color] :
       {std::pair{&first_color_, scheme.first}, std::pair{&second_color_, scheme.second}}) {
    button->SetColors(color, color);
    button->SetHotColors(color, color);
    EnableWindow(button->Handle(), IsOwnScheme(schemes_, index));
  }
}

void CSetdlgPageGeneral::ChooseColorFor(CColorButton& button) {
  const std::optional<ColorValue> chosen =
      RunColorChooser(Handle(), button.Background(), custom_colors_);
  if (!chosen) return;
  const ColorValue color = *chosen;
  button.SetColors(color, color);
  button.SetHotColors(color, color);
  MarkChanged();
}

void CSetdlgPageGeneral::BrowseBackground() {
  const auto path = ChooseExistingFile(Handle(), kBackgroundTitle, kBackgroundFilter, L"jpg");
  if (!path) return;
  SetWindowTextW(Item(IDC_BACKGROUND_PATH), path->c_str());
  EnableDefaultBackground();
}

void CSetdlgPageGeneral::EnableDefaultBackground() const {
  EnableWindow(Item(IDC_DEFAULT_BACKGROUND), GetWindowTextLengthW(Item(IDC_BACKGROUND_PATH)) > 0);
}

bool CSetdlgPageGeneral::OnApply() {
  StoreChecks(kGeneralPageChecks, settings_);
  GeneralPageValues values;
  values.auto_backup = Checked(IDC_AUTO_BACKUP);
  values.backup_times = static_cast<int>(ReadFieldNumber(GetText(Item(IDC_BACKUP_TIMES))));
  values.background_path = GetText(Item(IDC_BACKGROUND_PATH));
  values.scheme = SelectedScheme();
  values.own_first = first_color_.Background();
  values.own_second = second_color_.Background();
  const auto failure = ApplyGeneralPage(values, settings_, schemes_, FileExistsAt);
  if (!failure) return true;
  SetText(Item(IDC_BACKGROUND_PATH), settings_.BackgroundPath);
  Show(*failure);
  return false;
}

}  // namespace tintara
