#include "driver/list_view.h"

#include <commctrl.h>

#include "driver/controls.h"
#include "driver/gbk_text.h"

namespace tintara::ui {
namespace {

constexpr size_t kTextLength = 512;

// A block of memory in the process that owns a window, released on destruction.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, size_t size) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                           process_id);
    if (process_) {
      address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
    }
  }
  ~RemoteBlock() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  bool Valid() const { return address_ != nullptr; }
  char* Address(size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
  bool Write(const void* data, size_t size, size_t offset = 0) const {
    return WriteProcessMemory(process_, Address(offset), data, size, nullptr) != 0;
  }
  bool Read(void* data, size_t size, size_t offset = 0) const {
    return ReadProcessMemory(process_, Address(offset), data, size, nullptr) != 0;
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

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
  const std::optional<LRESULT> found = SendWithTimeout(
      list_view, LVM_GETITEMRECT, static_cast<WPARAM>(row),
      reinterpret_cast<LPARAM>(block.Address()));
  if (!found || !*found || !block.Read(&rect, sizeof rect)) return std::nullopt;
  return rect;
}

}  // namespace tintara::ui
