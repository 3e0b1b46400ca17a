/*
 * Declares a COM class factory that serves one class id, fixed when it is constructed, and deletes
 * itself when its last reference is released, so it has to be allocated with new.
 */
#pragma once

#include <unknwn.h>

#include "explorer/server.h"

namespace hatchlex {

// Makes the objects of one of the server's classes.
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(REFCLSID clsid) : clsid_(clsid) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return references_.Add(); }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    References references_;
    // A copy, since the constructor is handed a reference that may not outlive the factory.
    CLSID clsid_;
};

}  // namespace hatchlex
