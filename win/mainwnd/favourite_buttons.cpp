#include "win/mainwnd/favourite_buttons.h"

#include "core/mainwnd/favourite_arrows.h"
#include "core/mainwnd/tintara_dlg_ids.h"
#include "win/platform/text.h"
#include "win/mainwnd/window_geometry.h"
#include "resources/resource.h"

namespace tintara {

// The core's ids of the buttons are the template's own.
static_assert(main_window_ids::kFavouriteButtons ==
              std::array<int, main_window_ids::kButtonCount>{IDC_FAVORITE1, IDC_FAVORITE2,
                                                             IDC_FAVORITE3, IDC_FAVORITE4,
                                                             IDC_FAVORITE5, IDC_FAVORITE6});
namespace {

// The caption (the entry's place in the list) stays legible on any saved colour: black on
// light colours, white on dark ones, by the colour's luma.
constexpr int kLumaRed = 299;
constexpr int kLumaGreen = 587;
constexpr int kLumaBlue = 114;
constexpr int kLumaScale = 1000;
constexpr int kLightLuma = 128;
constexpr ColorValue kDarkCaption = 0x000000;
constexpr ColorValue kLightCaption = 0xFFFFFF;

ColorValue ReadableTextColor(ColorValue background) {
  const int luma = (RedOf(background) * kLumaRed + GreenOf(background) * kLumaGreen +
                    BlueOf(background) * kLumaBlue) /
                   kLumaScale;
  return luma >= kLightLuma ? kDarkCaption : kLightCaption;
}

}  // namespace

void CFavouriteButtons::Attach(HWND dialog) {
  dialog_ = dialog;
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    buttons_[slot].Attach(dialog, main_window_ids::kFavouriteButtons[slot]);
  }
  back_arrow_ = favourite_arrows::BackArrow(ClientRectOf(buttons_.front().Handle(), dialog));
  forward_arrow_ = favourite_arrows::ForwardArrow(ClientRectOf(buttons_.back().Handle(), dialog));
}

bool CFavouriteButtons::OnDoubleClick(HWND control) {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    if (control && buttons_[slot].Handle() == control) {
      model_.ApplyNewColor(model_.Favourites()[slot].color);
      return true;
    }
  }
  return false;
}

bool CFavouriteButtons::OnPress(PixelPoint point) {
  if (back_arrow_.Contains(point)) {
    model_.ScrollFavouritesBack();
    return true;
  }
  if (forward_arrow_.Contains(point)) {
    model_.ScrollFavouritesForward();
    return true;
  }
  return false;
}

void CFavouriteButtons::Show() {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    CColorButton& button = buttons_[slot];
    const FavouriteButton& favourite = model_.Favourites()[slot];
    const ColorValue text = ReadableTextColor(favourite.color);
    if (button.Background() != favourite.color || button.TextColor() != text) {
      button.SetColors(favourite.color, text);
    }
    if (captions_[slot] != favourite.caption) {
      captions_[slot] = favourite.caption;
      SetText(button.Handle(), favourite.caption);
    }
  }
  if (back_shown_ != model_.ShowFavouritesBackArrow()) {
    back_shown_ = model_.ShowFavouritesBackArrow();
    InvalidateMark(back_arrow_);
  }
  if (forward_shown_ != model_.ShowFavouritesForwardArrow()) {
    forward_shown_ = model_.ShowFavouritesForwardArrow();
    InvalidateMark(forward_arrow_);
  }
}

const PixelRect* CFavouriteButtons::BackArrow() const {
  return back_shown_ ? &back_arrow_ : nullptr;
}

const PixelRect* CFavouriteButtons::ForwardArrow() const {
  return forward_shown_ ? &forward_arrow_ : nullptr;
}

void CFavouriteButtons::InvalidateMark(const PixelRect& mark) const {
  const RECT rect = ToRect(mark);
  InvalidateRect(dialog_, &rect, FALSE);
}

}  // namespace tintara
