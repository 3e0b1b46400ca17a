// The open verb as Explorer runs it on a selection: the files arrive
// together in one run of the program installed beside the server, their
// names intact.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "explorer/classes.h"
#include "explorer/command_line.h"
#include "tests/explorer/explorer_server.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

// A selection as Explorer hands it over: the files as CF_HDROP.
class Selection final : public IDataObject {
public:
    explicit Selection(std::vector<std::wstring> files) : files_(std::move(files)) {}

    // Adds no reference, as this object is not counted.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        *object = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject) ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // The counts are constants because the selection lives on the test's stack: nothing may delete
    // it, and no one may keep a pointer to it after the test.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Builds a fresh block for each call: a DROPFILES header, then the names, each ended by a
    // null, then one more null to end the list. For files "a" and "b" that is a, 0, b, 0, 0: five
    // wide characters, 10 bytes after the header.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        std::wstring names;
        for (const std::wstring& file : files_)
            names += file + L'\0';
        names += L'\0';
        const SIZE_T size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
        // GHND also zeroes the block, so the header fields not set below, the drop point among
        // them, are 0.
        HGLOBAL memory = ::GlobalAlloc(GHND, size);
        auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
        // The offset from the start of the block to the first name.
        drop->pFiles = sizeof(DROPFILES);
        // Marks the names as UTF-16. Without it they would be read in the ANSI code page.
        drop->fWide = TRUE;
        std::memcpy(drop + 1, names.data(), names.size() * sizeof(wchar_t));
        ::GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        // Null hands the block to the caller, who frees it with ReleaseStgMedium; it must not be
        // freed here.
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        return format->cfFormat == CF_HDROP ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        // COM asks for a null ptd even from a method that is not implemented, so the caller has no
        // stray pointer to free.
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::vector<std::wstring> files_;
};

using OpenTogetherTest = testing::ScratchFolder;

TEST_F(OpenTogetherTest, TheFilesOfASelectionArriveInOneRunNamesIntact)
{
    // The server as installed, with a stand-in for the program beside it.
    std::filesystem::copy_file(ExplorerServerPath(), Path("hatchlex_explorer.dll"));
    // The recorder takes the program's name, so what the server starts writes its arguments into
    // this scratch folder.
    std::filesystem::copy_file(ExplorerServerPath().parent_path() / HATCHLEX_ARGUMENT_RECORDER_FROM_SERVER,
                               Path("hatchlex.exe"));
    // Loads the copy, not the server as built, because the program is looked for beside the loaded
    // file.
    HMODULE server = ::LoadLibraryW(Path("hatchlex_explorer.dll").c_str());
    ASSERT_NE(server, nullptr);
    using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    const auto getClassObject =
        reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(::GetProcAddress(server, "DllGetClassObject")));
    IClassFactory* factory = nullptr;
    // The factory is asked for straight from the DLL, so the class needs no entry in the registry.
    ASSERT_EQ(getClassObject(kOpenTogetherClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IDropTarget* target = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDropTarget, reinterpret_cast<void**>(&target)), S_OK);

    // None of these files exists; only the names travel. They hold an umlaut, a euro sign and
    // spaces, which a wrong code page or missing quotes would spoil.
    const std::vector<std::wstring> files = {Path("Ärger€.gen").wstring(), Path("dad 2.gen").wstring(),
                                             Path("an egg.egg").wstring()};
    Selection selection(files);
    DWORD effect = DROPEFFECT_COPY;
    // A drop target expects DragEnter before Drop.
    EXPECT_EQ(target->DragEnter(&selection, MK_LBUTTON, {}, &effect), S_OK);
    EXPECT_EQ(target->Drop(&selection, MK_LBUTTON, {}, &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    // Both objects run code inside the DLL, so they must go before FreeLibrary unloads it.
    target->Release();
    factory->Release();

    const auto recorded = Path("arguments.txt");
    // Waits up to 10 seconds, 200 times 50 ms, as the program runs in a process of its own. If the
    // file never comes, the stream fails to open and the comparison below fails on an empty text.
    for (int wait = 0; wait < 200 && !std::filesystem::exists(recorded); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(recorded, std::ios::binary);
    const std::string arguments{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string expected;
    for (const std::wstring& file : files) {
        const std::u8string name = std::filesystem::path(file).u8string();
        expected += std::string(name.begin(), name.end()) + "\n";
    }
    // This also proves the single run: the recorder's MoveFileW does not replace an existing file,
    // so with one run for each file only one name would be found.
    EXPECT_EQ(arguments, expected);
    in.close();
    ::FreeLibrary(server);
}

// As programs read their command lines back, whatever the names hold.
TEST(OpenTogetherCommandLine, QuotesEveryNameAsItIsReadBack)
{
    // The last two test backslashes. In quotes, the one ending "ends\" must be doubled or it would
    // escape the closing quote; the two before the quote in the last name must become five, four
    // for themselves and one for the quote.
    const std::vector<std::wstring> names = {L"C:\\Eggs\\Ärger€.gen", L"C:\\with space\\x.egg", L"ends\\", L"a\\\\\"b"};
    const std::wstring line = CommandLine(L"C:\\Program Files\\Hatchlex\\hatchlex.exe", names);
    int count = 0;
    LPWSTR* read = ::CommandLineToArgvW(line.c_str(), &count);
    // Four names and the program make 5. An assertion, because the loop below would read past the
    // array if there were fewer.
    ASSERT_EQ(count, static_cast<int>(names.size()) + 1);
    EXPECT_STREQ(read[0], L"C:\\Program Files\\Hatchlex\\hatchlex.exe");
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::wstring(read[i + 1]), names[i]);
    ::LocalFree(read);
}

}  // namespace
}  // namespace hatchlex
