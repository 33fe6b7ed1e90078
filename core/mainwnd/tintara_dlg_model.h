#pragma once
// CTintaraDlg without its windows: the current colour and everything the main window shows of
// it. The window layer creates the controls, hands every user action to one operation here and
// then brings its controls in line with the state this class exposes (texts, slider, value
// list, test area, button colours, favourites). TakeChanges says which of them differ from
// what the controls show, so the window sets only those: every pick moves through this path,
// and a text set again for nothing costs as much as one that changed. While an edit handles
// its own 1124/1125 the user is typing in it: that edit's text is left alone (it rewrites
// itself when it loses the focus), or a percentage edit's "6" would become "6%" under the caret.
//
// The component edits take their ranges from kComponents (IntegerEditRules::SetRange with
// minimum and maximum); the slider takes Slider() as range 0..maximum, value position and its
// marks, with kSliderChannelColor as channel colour.
//
// Settings are the process-wide values: the model reads the format keys and the picking flags
// live (the settings sheet may change them) and keeps the toggles it owns (the active button,
// CurSavePos, ChangingTestTextColor) up to date in them; SaveState writes the rest.

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/settings.h"
#include "core/collection/color_collection.h"
#include "core/collection/color_history.h"
#include "core/collection/saved_color_list.h"
#include "core/app/user_message.h"
#include "core/color/current_color.h"
#include "core/controls/component_slider_model.h"
#include "core/mainwnd/component_table.h"
#include "core/mainwnd/tintara_dlg_ids.h"

namespace tintara {

// One line of the value list: the text shown and the rendered colour attached to it (what
// "复制颜色" copies while the line is selected).
struct ValueListLine {
  std::string text;
  std::string attached;

  friend bool operator==(const ValueListLine&, const ValueListLine&) = default;
};

struct FavouriteButton {
  ColorValue color = 0;
  std::string caption;

  friend bool operator==(const FavouriteButton&, const FavouriteButton&) = default;
};

// What the component slider shows for the selected component: range 0..maximum, the position
// (the slider's value) and one mark per component of the selected model.
struct SliderState {
  int maximum = ComponentSliderModel::kDefaultMaximum;
  int position = 0;
  std::vector<SliderMark> marks;

  friend bool operator==(const SliderState&, const SliderState&) = default;
};

// Which displays differ from what the window's controls show; TakeChanges hands each change
// over once.
struct DisplayChanges {
  std::bitset<kComponentCount> texts;  // by component index
  bool slider = false;                 // range, position or marks
  bool valueListLines = false;         // the lines differ: the list is filled again
  // A refresh refilled the list, which leaves no line selected even where the lines are the
  // same: "复制颜色" then copies in ClipboardColorFormat.
  bool valueListRefilled = false;
  bool buttons = false;  // a get-colour button's colour or the active mark
  bool favourites = false;
  bool testArea = false;
  bool overlay = false;

  bool Any() const {
    return texts.any() || slider || valueListLines || valueListRefilled || buttons || favourites ||
           testArea || overlay;
  }
  friend bool operator==(const DisplayChanges&, const DisplayChanges&) = default;
};

// What a paste did.
enum class PasteResult {
  kApplied,
  kNoText,   // the clipboard was busy or held no text: nothing happens, no beep
  kRefused,  // the colour text reader refused the text: the error beep, nothing else
};

class MainWindowModel {
 public:
  static constexpr int kButtonCount = main_window_ids::kButtonCount;
  static constexpr int kFavouriteCount = main_window_ids::kButtonCount;
  // The colour a favourite button shows when no saved colour falls on it.
  static constexpr ColorValue kEmptyFavouriteColor = 0xFFFFFF;
  // The slider's channel colour on the main window.
  static constexpr ColorValue kSliderChannelColor = 0x4A35B1;

  // The construction of the window: each button's history gets capacity TotalUndoNum and the
  // button's stored colour once; the current colour is the active button's; CurSavePos is
  // clamped into the saved-colour list. The references must outlive the model.
  MainWindowModel(Settings& settings, SavedColorList& savedColors, ColorCollection& collection);

  // The pure part of the window's set-up, once its controls exist: the overlay result, the
  // favourites, component R selected and a first refresh.
  void SetUp();

  // --- Getting colours in and out of the buttons ---

  // The one path by which a colour from outside (paste, colour chooser, double-clicks, colour
  // commands, other windows) becomes the current colour: pushed into the active button's
  // history, refreshed, shown on the active button. A value above 0xFFFFFF is ignored.
  void ApplyNewColor(ColorValue color);
  // Picking and the component edits show each step on the active button without a history entry.
  void ShowOnActiveButton(ColorValue color);
  // The end of a pick: the history gets the current colour.
  void PushCurrentColor();
  // Moves the active mark to button 1..6 (false for any other number); the colour stays.
  bool SelectGetColorButton(int button);
  // Makes button 1..6 active and its colour the current colour; the history is not touched.
  void SwitchToGetColorButton(int button);
  // One step back (forward) in the active button's history; at an end the colour there again.
  void Undo();
  void Redo();
  // After the settings sheet: every history takes the new capacity if it changed.
  void SetUndoCapacity(int capacity);
  // After the settings sheet: the value list takes its templates from ColorFormats again (the
  // next refresh shows them).
  void ReloadColorFormats();

  // --- Component edits and slider ---

  // Message 1124 from the integer edit with this control id; other ids are ignored. The other
  // models are derived from the edited one, and the edit keeps the text that was typed (an R
  // of 300 stays "300" until the edit corrects it on losing the focus).
  void OnIntegerEdit(int controlId, int value);
  // Message 1125 from a percentage edit, fraction 0..1. The rate edit only sets the
  // transparency and the overlay result.
  void OnPercentEdit(int controlId, double fraction);
  // Messages 2025 and 2026 from the slider, with its position (the slider's value).
  void OnSlider(int position);
  // The edit with this id got the focus or a press: it becomes the writable one. False when
  // the id is none of the fourteen edits.
  bool SelectComponent(int controlId);
  // The simplified interface hides the rate edit, so it cannot stay selected.
  void InterfaceSimplified();
  // Enter in a component edit moves the focus to the next one of its model; nothing for the
  // last one of a model, the rate and every other control.
  static std::optional<int> NextControlOnEnter(int controlId);
  // Brings every display in line with the current colour; with a colour (at most 0xFFFFFF,
  // else nothing happens) that colour becomes the current colour first.
  void Refresh(std::optional<ColorValue> color = std::nullopt);

  // --- Favourites ---

  // Shows up to six saved colours from CurSavePos, clamped so the last six fill the buttons.
  void RefreshFavourites();
  // A press in the "<" / ">" arrow: six entries back / forward where there are any.
  void ScrollFavouritesBack();
  void ScrollFavouritesForward();
  // "收藏颜色": saves the current colour and shows the last six saved colours.
  void SaveCurrentColor();

  // --- Clipboard and input box ---

  // The text "复制颜色" puts on the clipboard. `focusedSelection` is the selected value-list
  // line while the list has the keyboard focus; its attached text wins when it is not empty.
  // Otherwise the current colour in ClipboardColorFormat ("#%HR%HG%HB" when that is empty).
  std::string CopyText(std::optional<std::size_t> focusedSelection = std::nullopt) const;
  // The current colour in ClipboardColorFormat, for the copy after a hot-key pick as well.
  std::string ClipboardText() const;
  // Reads the clipboard's text (nullopt when the clipboard was busy or held none) with
  // PasteColorFormat and applies it. A text that does not match changes nothing and shows
  // nothing but the error beep (when BeepWhenError is on).
  PasteResult Paste(std::optional<std::string_view> text);
  // Enter in the input box: reads the text with InputColorFormat and applies it; on failure
  // the error box to show (the text stays in the box).
  std::optional<UserMessage> ConfirmInput(std::string_view text);

  // --- Colour commands ---

  void ApplyInverse();    // "取反颜色"
  void ApplyWebSafe();    // "取安全色"
  void ApplyPrintable();  // "取打印色"
  // "添加到收藏夹": the current colour goes to the group DefaultAddToColorType.
  void AddToCollection();

  // --- Overlay ---

  void SetUpperFromCurrent();  // "置上层色"
  void SetLowerFromCurrent();  // "置下层色"
  // "置叠加色": the transparency that lays the upper over the lower colour as the current one.
  // On success the result button shows the current colour itself; on failure the box to show.
  std::optional<UserMessage> InverseOverlay();

  // --- Test area ---

  void ToggleTestTarget();  // a click: the other side follows from the next refresh
  void SwapTestColors();    // a double-click

  // Writes what the window keeps into the settings; the window's position comes from the caller.
  void SaveState(int windowLeft, int windowTop);

  // --- State for the window layer ---

  // What differs from the controls since the last call; the window applies all of it.
  DisplayChanges TakeChanges();
  // The user (or the edit itself) changed the text of a component edit: it holds `text` now.
  void EditTextChanged(int controlId, std::string_view text);

  const Settings& CurrentSettings() const { return settings_; }
  const CurrentColor& Current() const { return current_; }
  ColorValue CurrentValue() const { return current_.Value(); }

  int ActiveButton() const { return activeButton_; }  // 1..6
  ColorValue ButtonColor(int button) const { return buttonColors_[ButtonSlot(button)]; }
  const ColorHistory& History(int button) const { return histories_[ButtonSlot(button)]; }

  int SelectedComponent() const { return selected_; }  // kNoComponent before SetUp
  // Indexed by component (ComponentIndex), not in data-exchange order.
  const std::array<std::string, kComponentCount>& Texts() const { return texts_; }
  const SliderState& Slider() const { return slider_; }
  const std::vector<ValueListLine>& ValueList() const { return valueList_; }

  int Transparency() const { return transparency_; }
  ColorValue UpperColor() const { return upper_; }
  ColorValue LowerColor() const { return lower_; }
  ColorValue OverlayColor() const { return overlay_; }

  ColorValue TestBackground() const { return testBackground_; }
  ColorValue TestTextColor() const { return testText_; }
  bool TestTextFollows() const { return settings_.ChangingTestTextColor; }
  const std::string& TestCaption() const { return testCaption_; }

  const std::array<FavouriteButton, kFavouriteCount>& Favourites() const { return favourites_; }
  bool ShowFavouritesBackArrow() const { return showBackArrow_; }
  bool ShowFavouritesForwardArrow() const { return showForwardArrow_; }

 private:
  // Everything the controls show, to find what differs.
  struct Displays {
    std::array<std::string, kComponentCount> texts;
    SliderState slider;
    std::vector<ValueListLine> valueList;
    std::array<ColorValue, kButtonCount> buttonColors{};
    int activeButton = 0;
    std::array<FavouriteButton, kFavouriteCount> favourites;
    bool backArrow = false;
    bool forwardArrow = false;
    ColorValue testBackground = 0;
    ColorValue testText = 0;
    std::string testCaption;
    std::array<ColorValue, 3> overlay{};  // upper, lower, result
  };

  static std::size_t ButtonSlot(int button);
  Displays CurrentDisplays() const;

  // The value the component's edit shows (percent for a percentage edit).
  int ShownValue(int index) const;
  // Store one component in its model and derive the others from it.
  void StoreInteger(int index, int value);
  void StoreFraction(int index, double fraction);
  void SetTransparency(int transparency);
  // What every change made in the edits or the slider does next.
  void AfterComponentChange();

  void UpdateSlider();
  void UpdateTexts();
  void RefillValueList();
  void UpdateTestArea();
  void RecomputeOverlay();
  std::string RenderFormat(const std::string& setting) const;

  Settings& settings_;
  SavedColorList& savedColors_;
  ColorCollection& collection_;

  CurrentColor current_;
  std::array<ColorValue, kButtonCount> buttonColors_{};
  std::array<ColorHistory, kButtonCount> histories_;
  int activeButton_ = 1;

  int selected_ = kNoComponent;
  std::array<std::string, kComponentCount> texts_;
  SliderState slider_;
  // The templates of ColorFormats, read once: every refresh renders them all.
  std::vector<std::string> colorFormats_;
  std::vector<ValueListLine> valueList_;

  int transparency_ = 0;
  ColorValue upper_ = 0;
  ColorValue lower_ = 0;
  ColorValue overlay_ = 0;

  ColorValue testBackground_ = 0;
  ColorValue testText_ = 0;
  std::string testCaption_;

  std::array<FavouriteButton, kFavouriteCount> favourites_;
  bool showBackArrow_ = false;
  bool showForwardArrow_ = false;

  // What the controls show; nullopt before the first TakeChanges, when everything is new.
  std::optional<Displays> shown_;
  bool valueListRefilled_ = false;
  bool sliderMoved_ = false;   // the slider moved itself: its position is checked
  int typing_ = kNoComponent;  // the edit whose own message is being handled
};

}  // namespace tintara
