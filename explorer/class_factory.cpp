/*
 * Creates the Explorer extension's COM objects on request. CreateInstance picks the class by the
 * factory's class id, asks the new object for the wanted interface and gives up its own reference,
 * while LockServer adjusts the server's count.
 */
#include "explorer/class_factory.h"

#include <new>

#include "explorer/classes.h"
#include "explorer/egg_thumbnail_provider.h"
#include "explorer/open_together.h"

namespace hatchlex {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG ClassFactory::Release()
{
    // Copied to a local, because no member may be touched after delete this.
    const ULONG left = references_.Drop();
    if (left == 0)
        delete this;
    return left;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // Each class id but the thumbnail one makes an OpenTogether, so a further class needs its own
    // case here.
    IUnknown* made =
        IsEqualCLSID(clsid_, kEggThumbnailClass)
            ? static_cast<IUnknown*>(static_cast<IThumbnailProvider*>(new (std::nothrow) EggThumbnailProvider))
            : static_cast<IUnknown*>(new (std::nothrow) OpenTogether);
    if (!made)
        return E_OUTOFMEMORY;
    const HRESULT result = made->QueryInterface(iid, object);
    // Drops the reference held since creation. After a successful QueryInterface the caller's
    // remains; after a failed one this frees the object.
    made->Release();
    return result;
}

HRESULT ClassFactory::LockServer(BOOL lock)
{
    if (lock)
        ServerAddRef();
    else
        ServerRelease();
    return S_OK;
}

}  // namespace hatchlex
