#pragma once
// CIconButton without its window: a flat push button with an icon and a caption, lit while the
// pointer is over it. The window layer measures its icon and caption, and paints what Look and
// Layout say.

#include "core/color/color_value.h"
#include "core/controls/button_colors.h"
#include "core/controls/hover_tracker.h"
#include "core/controls/pixel_geometry.h"

namespace tintara {

enum class IconPlacement { kLeftOfCaption = 0, kAboveCaption = 1 };

enum class IconButtonEdge {
  kNone,
  kSunken,  // pressed: 1 pixel, shadow on the left and top, highlight right and bottom
  kRaised,  // the platform's raised three-dimensional edge
};

struct IconButtonLook {
  ColorValue fill = 0;
  ColorValue caption = 0;
  IconButtonEdge edge = IconButtonEdge::kNone;
  bool hotIcon = false;     // the hot icon rather than the normal one
  int contentOffset = 0;    // icon and caption, in x and y, so they seem to sink when pressed
  bool greyed = false;      // icon and caption drawn greyed (disabled); the fill stays
  bool focusFrame = false;  // one pixel inside the edge

  friend bool operator==(const IconButtonLook&, const IconButtonLook&) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Where the icon's top-left corner goes and the rectangle the caption is centred in.
struct IconButtonLayout {
  PixelPoint icon;
  PixelRect caption;

  friend bool operator==(const IconButtonLayout&, const IconButtonLayout&) = default;
};

class IconButtonState {
 public:
  static constexpr int kIconMargin = 3;  // from the left edge, and between icon and caption
  static constexpr int kPressedOffset = 1;

  ButtonColors& Colors() { return colors_; }
  const ButtonColors& Colors() const { return colors_; }

  void SetFlat(bool on) { flat_ = on; }
  void SetEdgeWhileHot(bool on) { edgeWhileHot_ = on; }
  void SetFocusWhenFlat(bool on) { focusWhenFlat_ = on; }
  void SetDrawCaption(bool on) { drawCaption_ = on; }
  void SetPlacement(IconPlacement placement) { placement_ = placement; }
  bool DrawCaption() const { return drawCaption_; }

  HoverTracker& Hover() { return hover_; }
  const HoverTracker& Hover() const { return hover_; }

  IconButtonLook Look(bool pressed, bool enabled, bool focused) const;
  // `icon` is {0, 0} without an icon, `caption` the caption's text extent ({0, 0} when it is
  // not drawn). The layout is not yet shifted for a pressed button (Look's contentOffset).
  IconButtonLayout Layout(PixelRect client, PixelSize icon, PixelSize caption) const;

 private:
  ButtonColors colors_;
  bool flat_ = true;
  bool edgeWhileHot_ = true;
  bool focusWhenFlat_ = false;
  bool drawCaption_ = true;
  IconPlacement placement_ = IconPlacement::kLeftOfCaption;
  HoverTracker hover_;
};

}  // namespace tintara
