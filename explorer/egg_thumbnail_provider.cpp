// The thumbnail provider's interface is in no import library of mingw-w64:
// its id is defined here, where the header declares it.
#include <initguid.h>

#include "explorer/egg_thumbnail_provider.h"

#include <algorithm>
#include <new>

#include "explorer/egg_stream.h"
#include "pictures/egg_thumbnail.h"

namespace hatchlex {
namespace {

// The largest thumbnail Explorer asks for.
constexpr UINT kLargestSize = 2560;

// The egg's picture at its thumbnail's size (drawn) as a top-down 32-bit
// bitmap with its alpha, not premultiplied, as Explorer takes one: drawn
// straight into the bitmap.
HBITMAP ThumbnailBitmap(int eggPicture, int size, PictureSize drawn)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = drawn.width;
    info.bmiHeader.biHeight = -drawn.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const std::span pixels(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(drawn.width) * drawn.height);
    if (bitmap && !DrawEggThumbnail(eggPicture, size, pixels)) {
        ::DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

EggThumbnailProvider::~EggThumbnailProvider()
{
    if (stream_)
        stream_->Release();
}

HRESULT EggThumbnailProvider::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IThumbnailProvider))
        *object = static_cast<IThumbnailProvider*>(this);
    else if (IsEqualIID(iid, IID_IInitializeWithStream))
        *object = static_cast<IInitializeWithStream*>(this);
    else
        *object = nullptr;
    if (!*object)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG EggThumbnailProvider::Release()
{
    const ULONG left = references_.Drop();
    if (left == 0)
        delete this;
    return left;
}

HRESULT EggThumbnailProvider::Initialize(IStream* stream, DWORD)
{
    if (!stream)
        return E_INVALIDARG;
    if (stream_)
        return HRESULT_FROM_WIN32(ERROR_ALREADY_INITIALIZED);
    stream_ = stream;
    stream_->AddRef();
    return S_OK;
}

HRESULT EggThumbnailProvider::GetThumbnail(UINT size, HBITMAP* bitmap, WTS_ALPHATYPE* alpha)
{
    if (!bitmap || !alpha)
        return E_POINTER;
    *bitmap = nullptr;
    if (!stream_)
        return E_UNEXPECTED;
    try {
        const int picture = ReadEggStream(*stream_).eggPicture;
        const int wanted = static_cast<int>(std::min(size, kLargestSize));
        const auto drawn = EggThumbnailSize(picture, wanted);
        if (!drawn)
            return E_FAIL;
        *bitmap = ThumbnailBitmap(picture, wanted, *drawn);
        if (!*bitmap)
            return E_OUTOFMEMORY;
        *alpha = WTSAT_ARGB;
        return S_OK;
    } catch (const EggReadError&) {
        return E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;  // nothing may cross into Explorer
    }
}

}  // namespace hatchlex
