#pragma once

#include <windows.h>

namespace hatchlex {

// What keeps the server loaded: objects alive and locks held.
void ServerAddRef();
void ServerRelease();
bool ServerInUse();

// The server's own module, to find the program installed beside it.
HMODULE ServerModule();

// An object's references; while it lives, the server stays loaded.
class References {
public:
    References() { ServerAddRef(); }
    ~References() { ServerRelease(); }
    References(const References&) = delete;
    References& operator=(const References&) = delete;

    ULONG Add() { return static_cast<ULONG>(InterlockedIncrement(&count_)); }
    // Returns how many are left; at none the object deletes itself.
    ULONG Drop() { return static_cast<ULONG>(InterlockedDecrement(&count_)); }

private:
    LONG count_ = 1;
};

}  // namespace hatchlex
