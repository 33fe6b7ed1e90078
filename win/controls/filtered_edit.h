#pragma once
// The base of the component edits: a subclassed EDIT that lets through only the characters its
// rules accept, tells the parent when the rules read a new value from the text, and corrects
// the text when it loses the focus. Pasted text goes through the same filter character by
// character, so no path puts text into the edit that typing could not.

#include <string_view>

#include "win/platform/control_base.h"

namespace tintara {

class CFilteredEdit : public CControlBase {
 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

  // Whether `typed` may go into an edit holding `text`.
  virtual bool Accepts(std::string_view text, bool hasSelection, char typed) const = 0;
  // The edit took a character (or a cut, a delete, an undo) and now holds `text`: true when
  // the parent is to be told.
  virtual bool TextChanged(std::string_view text) = 0;
  // After the edit's own focus handling.
  virtual void FocusLost() = 0;
  // The message that tells the parent of a new value.
  virtual UINT ChangeMessage() const = 0;

  void NotifyParent() const;
  // Whether the user changed the text since the program last set it.
  bool EditedByUser() const;

 private:
  bool ReadOnly() const;
  bool HasSelection() const;
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnPaste();
  LRESULT OnEditedByDefault(UINT message, WPARAM wp, LPARAM lp);
  LRESULT OnKillFocus(WPARAM wp, LPARAM lp);
};

}  // namespace tintara
