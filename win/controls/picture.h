#pragma once
// A JPEG, GIF or BMP picture decoded by the platform's picture loader (OLE), drawn stretched
// into any rectangle. Every failure leaves the picture empty (0 x 0), so the caller draws
// nothing and goes on.

#include <windows.h>
#include <ocidl.h>

#include <string_view>

namespace tintara {

class CPicture {
 public:
  CPicture() = default;
  ~CPicture();
  CPicture(const CPicture&) = delete;
  CPicture& operator=(const CPicture&) = delete;

  // The resource `id` of `type` of this program; a lookup that fails says which step did.
  bool LoadFromResource(UINT id, const wchar_t* type);
  // Encoded picture bytes. A decoder that cannot hand out a picture object says so; bytes it
  // cannot read, and a picture whose headers declare a size beyond picture::kMaxSide or
  // picture::kMaxPixels, are refused silently.
  bool LoadFromBytes(std::string_view bytes);

  // The whole picture stretched to `target`; nothing when empty. A picture that cannot be
  // drawn is released after its message.
  void Draw(HDC dc, const RECT& target);
  void Release();

  bool Empty() const { return picture_ == nullptr; }
  // At 96 dots per inch.
  SIZE Size() const { return size_; }

 private:
  IPicture* picture_ = nullptr;
  SIZE himetric_{};
  SIZE size_{};
};

}  // namespace tintara
