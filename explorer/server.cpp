/*
 * Holds the DLL's entry points and the one count that keeps it loaded. Each References object
 * raises the count while it lives, and DllCanUnloadNow agrees to unloading only at zero.
 */
#include "explorer/server.h"

#include <new>

#include <unknwn.h>

#include "explorer/class_factory.h"
#include "explorer/classes.h"

namespace hatchlex {
namespace {

LONG inUse = 0;
HMODULE module = nullptr;

}  // namespace

void ServerAddRef()
{
    InterlockedIncrement(&inUse);
}

void ServerRelease()
{
    InterlockedDecrement(&inUse);
}

bool ServerInUse()
{
    // Swapping 0 for 0 changes nothing and reads the count atomically.
    return InterlockedCompareExchange(&inUse, 0, 0) != 0;
}

HMODULE ServerModule()
{
    return module;
}

}  // namespace hatchlex

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // Kept because a null module would name the host process's program, not this DLL.
        hatchlex::module = instance;
        ::DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, hatchlex::kEggThumbnailClass) && !IsEqualCLSID(clsid, hatchlex::kOpenTogetherClass))
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) hatchlex::ClassFactory(clsid);
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(iid, object);
    // Gives up the creator's reference: after a successful query the caller's own keeps the
    // factory alive, after a failed one nothing does.
    factory->Release();
    return result;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return hatchlex::ServerInUse() ? S_FALSE : S_OK;
}
