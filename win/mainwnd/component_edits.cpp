#include "win/mainwnd/component_edits.h"

#include "core/mainwnd/tintara_dlg_ids.h"
#include "win/platform/text.h"
#include "resources/resource.h"

namespace tintara {

// The core's ids of the slider and the edits, in component order, are the template's own.
static_assert(main_window_ids::kComponentSlider == IDC_COMPONENT_SLIDER &&
              main_window_ids::kRateEdit == IDC_RATE_EDIT);
static_assert([] {
  constexpr std::array<int, kComponentCount> kTemplateIds = {
      IDC_EDIT_RED,     IDC_EDIT_GREEN,     IDC_EDIT_BLUE,  IDC_EDIT_HUE,   IDC_EDIT_SATURATION,
      IDC_EDIT_VALUE,   IDC_EDIT_LIGHTNESS, IDC_EDIT_LAB_A, IDC_EDIT_LAB_B, IDC_EDIT_CYAN,
      IDC_EDIT_MAGENTA, IDC_EDIT_YELLOW,    IDC_EDIT_BLACK, IDC_RATE_EDIT};
  for (std::size_t i = 0; i < kComponents.size(); ++i) {
    if (kComponents[i].controlId != kTemplateIds[i]) return false;
  }
  return true;
}());
namespace {

// Where a component's edit object is: its place in the array of its kind.
constexpr std::array<size_t, kComponentCount> EditSlots() {
  std::array<size_t, kComponentCount> slots{};
  size_t integers = 0;
  size_t percentages = 0;
  for (const Component& c : kComponents) {
    slots[static_cast<size_t>(c.index)] = c.kind == EditKind::kInteger ? integers++ : percentages++;
  }
  return slots;
}

constexpr std::array<size_t, kComponentCount> kEditSlots = EditSlots();

// The edit object of the window, or nullptr: a posted message may name any window.
template <typename Edit, size_t N>
const Edit* Find(const std::array<Edit, N>& edits, HWND window) {
  for (const Edit& edit : edits) {
    if (window && edit.Handle() == window) return &edit;
  }
  return nullptr;
}

const Component& ComponentAt(int index) { return kComponents[static_cast<size_t>(index)]; }

}  // namespace

void CComponentEdits::Attach(HWND dialog) {
  // The template makes the edits read-only, as they are until one is selected: changing the
  // style of fourteen live windows here would cost the start-up several milliseconds.
  dialog_ = dialog;
  for (const Component& c : kComponents) {
    const size_t slot = kEditSlots[static_cast<size_t>(c.index)];
    if (c.kind == EditKind::kInteger) {
      integer_edits_[slot].Attach(dialog, c.controlId);
      integer_edits_[slot].SetRange(c.minimum, c.maximum);
    } else {
      percentage_edits_[slot].Attach(dialog, c.controlId);
    }
  }
  slider_.Attach(dialog, main_window_ids::kComponentSlider);
  slider_.SetRange(0, ComponentSliderModel::kDefaultMaximum);
  slider_.SetChannelColor(MainWindowModel::kSliderChannelColor);
}

HWND CComponentEdits::EditOf(int index) const {
  const size_t slot = kEditSlots[static_cast<size_t>(index)];
  return ComponentAt(index).kind == EditKind::kInteger ? integer_edits_[slot].Handle()
                                                       : percentage_edits_[slot].Handle();
}

bool CComponentEdits::Select(HWND control) {
  return control && GetParent(control) == dialog_ && model_.SelectComponent(GetDlgCtrlID(control));
}

bool CComponentEdits::OnIntegerEdit(HWND edit) {
  const CIntegerEdit* found = Find(integer_edits_, edit);
  if (found) model_.OnIntegerEdit(GetDlgCtrlID(edit), found->Value());
  return found != nullptr;
}

bool CComponentEdits::OnPercentEdit(HWND edit) {
  const CPercentageEdit* found = Find(percentage_edits_, edit);
  if (found) model_.OnPercentEdit(GetDlgCtrlID(edit), found->Value());
  return found != nullptr;
}

void CComponentEdits::OnSlider() { model_.OnSlider(slider_.Value()); }

bool CComponentEdits::OnEnter(HWND focus) const {
  if (!focus || GetParent(focus) != dialog_) return false;
  const std::optional<int> next = MainWindowModel::NextControlOnEnter(GetDlgCtrlID(focus));
  if (!next) return false;
  SetFocus(GetDlgItem(dialog_, *next));
  return true;
}

bool CComponentEdits::OnTextChanged(HWND edit) {
  if (pushing_ || !edit || GetParent(edit) != dialog_) return false;
  const int id = GetDlgCtrlID(edit);
  if (!ComponentOfControl(id)) return false;
  model_.EditTextChanged(id, GetText(edit));
  return true;
}

void CComponentEdits::Show(const DisplayChanges& changes) {
  const auto& texts = model_.Texts();
  pushing_ = true;
  for (const Component& c : kComponents) {
    const auto index = static_cast<size_t>(c.index);
    if (changes.texts[index]) SetText(EditOf(c.index), texts[index]);
  }
  pushing_ = false;
  ShowSelection();
  if (changes.slider) ShowSlider();
}

void CComponentEdits::ShowSelection() {
  const int selected = model_.SelectedComponent();
  if (selected == writable_ || selected == kNoComponent) return;
  if (writable_ != kNoComponent) SendMessageW(EditOf(writable_), EM_SETREADONLY, TRUE, 0);
  SendMessageW(EditOf(selected), EM_SETREADONLY, FALSE, 0);
  writable_ = selected;
}

void CComponentEdits::ShowSlider() {
  const SliderState& state = model_.Slider();
  slider_.SetState(0, state.maximum, state.position, state.marks);
}

}  // namespace tintara
