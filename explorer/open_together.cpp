/*
 * Turns a drop of files into runs of hatchlex.exe. Drop reads the paths from the data object,
 * packs them in their order into command lines Windows accepts, and starts the program once per
 * packed group. DragEnter and DragOver only offer a copy. Nothing waits for the new processes, so
 * success means that they were started, not how they ended.
 */
#include "explorer/open_together.h"

#include <string>
#include <vector>

#include <shellapi.h>

#include "explorer/command_line.h"

namespace hatchlex {
namespace {

// Windows' longest command line, its terminating zero included.
constexpr std::size_t kLongestCommandLine = 32767;

// Empty when the data object offers no file list in global memory; Drop then starts nothing.
std::vector<std::wstring> DroppedFiles(IDataObject& data)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    std::vector<std::wstring> files;
    if (FAILED(data.GetData(&format, &medium)))
        return files;
    if (auto* drop = static_cast<HDROP>(::GlobalLock(medium.hGlobal))) {
        const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            // Without a buffer the call returns the length less its terminating zero. The second
            // call counts that zero in, which falls on the string's own terminator.
            std::wstring file(::DragQueryFileW(drop, i, nullptr, 0), L'\0');
            ::DragQueryFileW(drop, i, file.data(), static_cast<UINT>(file.size() + 1));
            files.push_back(std::move(file));
        }
        ::GlobalUnlock(medium.hGlobal);
    }
    ::ReleaseStgMedium(&medium);
    return files;
}

std::wstring ProgramBesideServer()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(ServerModule(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A path that does not fit is cut and the full buffer size returned, so only a smaller
        // result is whole: 259 characters fit the first buffer, 260 make it grow to 520.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"hatchlex.exe";
}

// The command line is taken by value because CreateProcessW may write into the buffer it is given.
bool Run(const std::wstring& program, std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    // Explorer has the foreground; the new window may take it.
    ::AllowSetForegroundWindow(process.dwProcessId);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

}  // namespace

HRESULT OpenTogether::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDropTarget)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

ULONG OpenTogether::Release()
{
    const ULONG left = references_.Drop();
    if (left == 0)
        delete this;
    return left;
}

HRESULT OpenTogether::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect)
{
    if (!effect)
        return E_POINTER;
    *effect = DROPEFFECT_COPY;
    return S_OK;
}

HRESULT OpenTogether::DragOver(DWORD, POINTL, DWORD* effect)
{
    if (!effect)
        return E_POINTER;
    *effect = DROPEFFECT_COPY;
    return S_OK;
}

// A selection too long for one command line goes in as few runs as hold it.
HRESULT OpenTogether::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect)
{
    if (!data || !effect)
        return E_POINTER;
    *effect = DROPEFFECT_NONE;
    try {
        const std::wstring program = ProgramBesideServer();
        std::vector<std::wstring> run;
        for (const std::wstring& file : DroppedFiles(*data)) {
            run.push_back(file);
            // The size leaves out the terminating zero, so 32766 characters still fit and 32767 do
            // not. The file that overflows is taken back and begins the next run. A file alone is
            // never split off, however long, so no run is empty.
            if (run.size() > 1 && CommandLine(program, run).size() >= kLongestCommandLine) {
                run.pop_back();
                if (!Run(program, CommandLine(program, run)))
                    return HRESULT_FROM_WIN32(::GetLastError());
                run = {file};
            }
        }
        // The last group is still waiting when the loop ends.
        if (!run.empty() && !Run(program, CommandLine(program, run)))
            return HRESULT_FROM_WIN32(::GetLastError());
    } catch (...) {
        return E_OUTOFMEMORY;  // nothing may cross into Explorer
    }
    *effect = DROPEFFECT_COPY;
    return S_OK;
}

}  // namespace hatchlex
