#pragma once
// The percentage component edits (S, V, C, M, Y, K and the overlay rate): digits and '%'. The
// parent hears of every new value (message 1125, first parameter the edit); on losing the
// focus the text is shown again as a whole percent of at most 100.

#include "core/controls/percentage_edit_rules.h"
#include "win/controls/filtered_edit.h"

namespace tintara {

class CPercentageEdit : public CFilteredEdit {
 public:
  // The last value read from what the user typed, a fraction 0..1.
  double Value() const { return rules_.Value(); }

 protected:
  bool Accepts(std::string_view text, bool hasSelection, char typed) const override;
  bool TextChanged(std::string_view text) override;
  void FocusLost() override;
  UINT ChangeMessage() const override;

 private:
  PercentageEditRules rules_;
};

}  // namespace tintara
