#pragma once

#include <propsys.h>
#include <thumbcache.h>

#include "explorer/server.h"

namespace hatchlex {

// Draws an egg in Explorer as the picture it hatches from, as the Linux
// thumbnailer draws it. It runs inside Explorer, on bytes from anywhere: a
// file that holds no whole egg (a Python egg is a ZIP) gets E_FAIL, and
// Explorer its own icon.
class EggThumbnailProvider final : public IInitializeWithStream, public IThumbnailProvider {
public:
    EggThumbnailProvider() = default;
    ~EggThumbnailProvider();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return references_.Add(); }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Initialize(IStream* stream, DWORD mode) override;
    HRESULT STDMETHODCALLTYPE GetThumbnail(UINT size, HBITMAP* bitmap, WTS_ALPHATYPE* alpha) override;

private:
    References references_;
    IStream* stream_ = nullptr;
};

}  // namespace hatchlex
