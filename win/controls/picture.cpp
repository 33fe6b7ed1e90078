#include "win/controls/picture.h"

#include <olectl.h>

#include "core/shell/picture_header.h"
#include "core/shell/picture_size.h"
#include "win/platform/system_library.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

// The picture loader's boxes are English, as are the platform texts they stand beside.
void ShowPictureError(const wchar_t* text) {
  MessageBoxExW(nullptr, text, ToWide("Huemira - 错误").c_str(), MB_OK | MB_ICONERROR,
                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
}

// A movable global block with the bytes in it, or nullptr.
HGLOBAL GlobalCopy(std::string_view bytes) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return nullptr;
  void* data = GlobalLock(block);
  if (!data) {
    GlobalFree(block);
    return nullptr;
  }
  CopyMemory(data, bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace

CPicture::~CPicture() { Release(); }

void CPicture::Release() {
  if (picture_) picture_->Release();
  picture_ = nullptr;
  himetric_ = {};
  size_ = {};
}

bool CPicture::LoadFromResource(UINT id, const wchar_t* type) {
  Release();
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (!found) {
    ShowPictureError(L"FindResource() Failed\t");
    return false;
  }
  const HGLOBAL loaded = LoadResource(module, found);
  if (!loaded) {
    ShowPictureError(L"LoadResource() Failed\t");
    return false;
  }
  const void* data = LockResource(loaded);
  if (!data) {
    ShowPictureError(L"LockResource() Failed\t");
    return false;
  }
  return LoadFromBytes({static_cast<const char*>(data), SizeofResource(module, found)});
}

bool CPicture::LoadFromBytes(std::string_view bytes) {
  Release();
  // The decoder takes the sizes the headers declare on trust; one beyond any background's
  // need is refused as unreadable before it can reserve memory for it.
  if (bytes.empty() || !picture::DeclaredSizesFit(bytes)) return false;
  const HGLOBAL block = GlobalCopy(bytes);
  if (!block) {
    ShowPictureError(L"Can not allocate enough memory\t");
    return false;
  }
  const auto create_stream =
      SystemFunction<decltype(CreateStreamOnHGlobal)>(L"ole32.dll", "CreateStreamOnHGlobal");
  const auto load_picture =
      SystemFunction<decltype(OleLoadPicture)>(L"oleaut32.dll", "OleLoadPicture");
  IStream* stream = nullptr;
  // The stream frees the block when it is released.
  if (!create_stream || !load_picture || FAILED(create_stream(block, TRUE, &stream))) {
    GlobalFree(block);
    return false;
  }
  void* object = nullptr;
  const HRESULT decoded =
      load_picture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture, &object);
  stream->Release();
  if (decoded == E_NOINTERFACE) ShowPictureError(L"IPicture interface is not supported\t");
  if (FAILED(decoded) || !object) return false;
  picture_ = static_cast<IPicture*>(object);
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  if (FAILED(picture_->get_Width(&width)) || FAILED(picture_->get_Height(&height)) || width <= 0 ||
      height <= 0) {
    Release();
    return false;
  }
  himetric_ = {width, height};
  size_ = {picture::HimetricToPixels(width), picture::HimetricToPixels(height)};
  return true;
}

void CPicture::Draw(HDC dc, const RECT& target) {
  if (!picture_) return;
  // The source rectangle runs upwards from the bottom-left corner, as the picture's
  // rendering measures it.
  const HRESULT drawn = picture_->Render(dc, target.left, target.top, target.right - target.left,
                                         target.bottom - target.top, 0, himetric_.cy, himetric_.cx,
                                         -himetric_.cy, nullptr);
  if (FAILED(drawn)) {
    // Said once: kept, the picture would fail and ask again at every repaint.
    Release();
    ShowPictureError(L"Can not allocate enough memory\t");
  }
}

}  // namespace tintara
