#include "driver/list_view.h"

#include <commctrl.h>

#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/remote_block.h"

namespace tintara::ui {
namespace {

constexpr size_t kTextLength = 512;

// One row's text, read through a block placed in the program's memory.
std::optional<std::wstring> ReadRowText(HWND list_view, const RemoteBlock& block, int row) {
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = reinterpret_cast<wchar_t*>(block.Address(sizeof item));
  item.cchTextMax = kTextLength;
  if (!block.Write(&item, sizeof item)) return std::nullopt;
  const std::optional<LRESULT> length =
      SendWithTimeout(list_view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(block.Address()));
  std::wstring text(kTextLength, L'\0');
  if (!length || !block.Read(text.data(), kTextLength * sizeof(wchar_t), sizeof item)) {
    return std::nullopt;
  }
  text.resize(static_cast<size_t>(*length));
  return text;
}

constexpr size_t kRowBlockSize = sizeof(LVITEMW) + kTextLength * sizeof(wchar_t);

}  // namespace

std::vector<std::string> ListViewTexts(HWND list_view) {
  std::vector<std::string> texts;
  const std::optional<int> count = ListViewRowCount(list_view);
  RemoteBlock block(list_view, kRowBlockSize);
  if (!count || !block.Valid()) return texts;
  for (int row = 0; row < *count; ++row) {
    const std::optional<std::wstring> text = ReadRowText(list_view, block, row);
    if (!text) return {};
    texts.push_back(ToGbk(*text));
  }
  return texts;
}

std::optional<int> ListViewRowCount(HWND list_view) {
  const std::optional<LRESULT> count = SendWithTimeout(list_view, LVM_GETITEMCOUNT);
  if (!count) return std::nullopt;
  return static_cast<int>(*count);
}

std::optional<std::wstring> ListViewRowText(HWND list_view, int row) {
  RemoteBlock block(list_view, kRowBlockSize);
  if (!block.Valid()) return std::nullopt;
  return ReadRowText(list_view, block, row);
}

std::optional<RECT> ListViewRowRect(HWND list_view, int row) {
  RemoteBlock block(list_view, sizeof(RECT));
  RECT rect{LVIR_BOUNDS, 0, 0, 0};
  if (!block.Valid() || !block.Write(&rect, sizeof rect)) return std::nullopt;
  const std::optional<LRESULT> found =
      SendWithTimeout(list_view, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(block.Address()));
  if (!found || !*found || !block.Read(&rect, sizeof rect)) return std::nullopt;
  return rect;
}

}  // namespace tintara::ui
