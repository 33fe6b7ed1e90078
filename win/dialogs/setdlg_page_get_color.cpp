#include "win/dialogs/setdlg_page_get_color.h"

#include <commctrl.h>

#include <utility>

#include "core/dialogs/property_sheet_with_logo_dlg_ids.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/platform/common_dialogs.h"

namespace tintara {

// The cursor styles the page offers are the cursor resources' numbers.
static_assert(kDefaultCursorStyle == IDC_CURSOR_CROSS &&
              kPickCursors[2].style == IDC_CURSOR_PIPETTE &&
              kPickCursors[3].style == IDC_CURSOR_HAND &&
              kPickCursors[4].style == IDC_CURSOR_CIRCLE &&
              kPickCursors[5].style == IDC_CURSOR_WHEEL && kPickCursors[6].style == IDC_CURSOR_PEN);
namespace {

static_assert(settings_sheet_ids::kButtonDownWhenGetColor == IDC_BUTTON_DOWN_WHEN_GET_COLOR &&
              settings_sheet_ids::kHideWindowWhenGetColor == IDC_HIDE_WINDOW_WHEN_GET_COLOR &&
              settings_sheet_ids::kExchangeEnterAndEsc == IDC_EXCHANGE_ENTER_AND_ESC &&
              settings_sheet_ids::kAutoMoveCursor == IDC_AUTO_MOVE_CURSOR &&
              settings_sheet_ids::kAutoCopyWhileHidden == IDC_AUTO_COPY_WHILE_HIDDEN &&
              settings_sheet_ids::kAutoCopyOnDoubleClick == IDC_AUTO_COPY_ON_DOUBLE_CLICK &&
              settings_sheet_ids::kFreezeScreenOnHotKey == IDC_FREEZE_SCREEN_ON_HOT_KEY);

struct NumberEdit {
  int id;
  NumberField field;
  int limit;  // characters
};
// In the order of kGetColorPageNumbers.
constexpr std::array<NumberEdit, 3> kNumberEdits = {{{IDC_UNDO_STEPS, NumberField::kUndoSteps, 2},
                                                     {IDC_ZOOM_SIZE, NumberField::kZoomSize, 2},
                                                     {IDC_ZOOM_WIDTH, NumberField::kZoomWidth, 3}}};
static_assert(kNumberEdits[0].field == kGetColorPageNumbers[0] &&
              kNumberEdits[1].field == kGetColorPageNumbers[1] &&
              kNumberEdits[2].field == kGetColorPageNumbers[2]);

constexpr std::string_view kCursorTitle = "选择取色时的鼠标样式文件";
constexpr std::string_view kCursorFilter =
    "鼠标文件(*.cur)|*.cur|动画鼠标(*.ani)|*.ani|其他文件(*.*)|*.*|";

void AddItem(HWND combo, std::string_view name) {
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(name).c_str()));
}

}  // namespace

CSetdlgPageGetColor::CSetdlgPageGetColor(Settings& settings, std::function<bool()> register_hot_key)
    : CSettingsPage(IDD_SETTINGS_GET_COLOR),
      settings_(settings),
      register_hot_key_(std::move(register_hot_key)) {}

CSetdlgPageGetColor::~CSetdlgPageGetColor() {
  if (file_cursor_) DestroyCursor(file_cursor_);
}

void CSetdlgPageGetColor::OnInit() {
  ShowChecks(kGetColorPageChecks, settings_);
  FillLists();
  SendMessageW(Item(IDC_AROUND_COLOR_MODE), CB_SETCURSEL,
               static_cast<WPARAM>(settings_.GetAroundColor), 0);
  SendMessageW(Item(IDC_PICK_HOT_KEY), HKM_SETHOTKEY,
               MAKEWORD(settings_.GetColorVirtualKeyCode,
                        ModifiersToHotKeyField(settings_.GetColorModifiers)),
               0);
  const int values[] = {settings_.TotalUndoNum, settings_.ZoomSize, settings_.ZoomWidth};
  for (std::size_t i = 0; i < kNumberEdits.size(); ++i) {
    SendMessageW(Item(kNumberEdits[i].id), EM_LIMITTEXT, kNumberEdits[i].limit, 0);
    SetText(Item(kNumberEdits[i].id), std::to_string(values[i]));
  }
  const CursorChoice cursor = ChooseStartCursor(settings_, FileExistsAt);
  if (cursor.message) Show(*cursor.message);
  starts_changed_ = cursor.changed;
  SendMessageW(Item(IDC_PICK_CURSOR), CB_SETCURSEL, static_cast<WPARAM>(cursor.index), 0);
  SetText(Item(IDC_PICK_CURSOR_FILE), settings_.UserCursorFile);
  OnCursorSelected();
}

void CSetdlgPageGetColor::FillLists() const {
  for (std::string_view mode : kAroundColorModes) AddItem(Item(IDC_AROUND_COLOR_MODE), mode);
  for (const PickCursor& cursor : kPickCursors) AddItem(Item(IDC_PICK_CURSOR), cursor.name);
}

void CSetdlgPageGetColor::OnCommandFrom(int id, UINT code) {
  if (IsCheckOf(kGetColorPageChecks, id)) {
    if (code == BN_CLICKED) MarkChanged();
    return;
  }
  for (const NumberEdit& edit : kNumberEdits) {
    if (edit.id != id) continue;
    if (code == EN_CHANGE) MarkChanged();
    if (code == EN_KILLFOCUS) CorrectNumberField(edit.id, edit.field);
    return;
  }
  switch (id) {
    case IDC_PICK_HOT_KEY:
      if (code == EN_CHANGE) MarkChanged();
      return;
    case IDC_AROUND_COLOR_MODE:
      if (code == CBN_SELCHANGE) MarkChanged();
      return;
    case IDC_PICK_CURSOR:
      if (code == CBN_SELCHANGE) {
        OnCursorSelected();
        MarkChanged();
      }
      return;
    case IDC_BROWSE_PICK_CURSOR:
      if (code == BN_CLICKED) BrowseCursor();
      return;
  }
}

void CSetdlgPageGetColor::CorrectNumberField(int id, NumberField field) const {
  const NumberCorrection corrected = CorrectNumber(field, ReadFieldNumber(GetText(Item(id))));
  if (!corrected.message) return;
  SetText(Item(id), std::to_string(corrected.value));
  Show(*corrected.message);
}

int CSetdlgPageGetColor::SelectedCursor() const {
  return static_cast<int>(SendMessageW(Item(IDC_PICK_CURSOR), CB_GETCURSEL, 0, 0));
}

void CSetdlgPageGetColor::OnCursorSelected() {
  const bool custom = SelectedCursor() == *CursorIndexOf(kCustomCursorStyle);
  EnableWindow(Item(IDC_BROWSE_PICK_CURSOR), custom);
  ShowCursorPreview();
}

void CSetdlgPageGetColor::ShowCursorPreview() {
  const int index = SelectedCursor();
  HCURSOR shown = nullptr;
  HCURSOR from_file = nullptr;
  if (index >= 0 && static_cast<std::size_t>(index) < kPickCursors.size()) {
    const int style = kPickCursors[static_cast<std::size_t>(index)].style;
    if (style == kCustomCursorStyle) {
      const std::wstring path = ToWide(GetText(Item(IDC_PICK_CURSOR_FILE)));
      if (!path.empty()) {
        from_file = static_cast<HCURSOR>(LoadImageW(nullptr, path.c_str(), IMAGE_CURSOR, 0, 0,
                                                    LR_LOADFROMFILE | LR_DEFAULTSIZE));
      }
      shown = from_file;
    } else {
      shown = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(style));
    }
  }
  // A cursor the program does not hold (yet) or a file that is no cursor shows the arrow.
  if (!shown) shown = LoadCursorW(nullptr, IDC_ARROW);
  SendMessageW(Item(IDC_PICK_CURSOR_PREVIEW), STM_SETICON, reinterpret_cast<WPARAM>(shown), 0);
  if (file_cursor_) DestroyCursor(file_cursor_);
  file_cursor_ = from_file;
}

void CSetdlgPageGetColor::BrowseCursor() {
  const auto path = ChooseExistingFile(Handle(), kCursorTitle, kCursorFilter, L"cur");
  if (!path) return;
  SetWindowTextW(Item(IDC_PICK_CURSOR_FILE), path->c_str());
  ShowCursorPreview();
  MarkChanged();
}

bool CSetdlgPageGetColor::OnApply() {
  StoreChecks(kGetColorPageChecks, settings_);
  GetColorPageValues values;
  for (std::size_t i = 0; i < kNumberEdits.size(); ++i) {
    values.numbers[i] = GetText(Item(kNumberEdits[i].id));
  }
  values.around_mode =
      static_cast<int>(SendMessageW(Item(IDC_AROUND_COLOR_MODE), CB_GETCURSEL, 0, 0));
  values.cursor_index = SelectedCursor();
  values.cursor_file = GetText(Item(IDC_PICK_CURSOR_FILE));
  const auto hot_key = static_cast<WORD>(SendMessageW(Item(IDC_PICK_HOT_KEY), HKM_GETHOTKEY, 0, 0));
  values.hot_key_code = LOBYTE(hot_key);
  values.hot_key_field_flags = HIBYTE(hot_key);

  // The settings name the key that is registered, whatever happens below.
  const std::uint16_t old_code = settings_.GetColorVirtualKeyCode;
  const std::uint16_t old_modifiers = settings_.GetColorModifiers;
  const auto restore_hot_key = [&] {
    settings_.GetColorVirtualKeyCode = old_code;
    settings_.GetColorModifiers = old_modifiers;
  };
  if (const auto failure = ApplyGetColorPage(values, settings_, FileExistsAt)) {
    restore_hot_key();
    SetText(Item(IDC_PICK_CURSOR_FILE), settings_.UserCursorFile);
    ShowCursorPreview();
    Show(*failure);
    return false;
  }
  if (register_hot_key_()) return true;
  // Taken by another program: the old key goes back to work, and the field stays as typed
  // for another choice.
  restore_hot_key();
  register_hot_key_();
  return false;
}

}  // namespace tintara
