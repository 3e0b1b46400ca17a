// Explorer's thumbnail handler, called through COM as Explorer calls it: the
// class made by CoCreateInstance, an egg handed over as a stream of its
// file, a thumbnail asked for. Every egg is drawn as the Linux thumbnailer
// draws it; anything else gets E_FAIL, never a crash.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include <initguid.h>  // the ids of the shell interfaces, which no import library has
#include <propsys.h>
#include <shlwapi.h>
#include <thumbcache.h>

#include <gtest/gtest.h>

#include "explorer/classes.h"
#include "pictures/egg_thumbnail.h"
#include "tests/explorer/explorer_server.h"
#include "tests/formats/egg_bytes.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using testing::Le32;
using testing::Zeros;

// A whole egg of 34 bytes: a 26-byte head with no father and an empty description, then the
// mother's size, 4, and her four bytes. The picture number is not checked, so a test can ask for
// one that does not exist.
std::string Egg(int picture)
{
    return "eggf\x01" + std::string(1, static_cast<char>(picture)) + Zeros(8) + "mom." + Zeros(4) + Le32(0) + Le32(4)
           + "dna2";
}

// The class registered as the installer registers it. Among the classes
// that every user sees: wine 8 does not read a user's own (HKCU\Software\Classes).
class ThumbnailHandlerTest : public testing::ScratchFolder {
protected:
    static void SetUpTestSuite()
    {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // The path is stored as REG_SZ, whose size is in bytes and counts the closing null, hence
        // the + 1.
        const std::wstring server = ExplorerServerPath().wstring();
        ::RegSetKeyValueW(HKEY_CLASSES_ROOT, Key().c_str(), nullptr, REG_SZ, server.c_str(),
                          static_cast<DWORD>((server.size() + 1) * sizeof(wchar_t)));
        // Matches the apartment this thread has just entered, so COM creates the handler in it and
        // calls it directly, without a proxy.
        const std::wstring apartment = L"Apartment";
        ::RegSetKeyValueW(HKEY_CLASSES_ROOT, Key().c_str(), L"ThreadingModel", REG_SZ, apartment.c_str(),
                          static_cast<DWORD>((apartment.size() + 1) * sizeof(wchar_t)));
    }
    // Deletes from ClassKey, not Key, so that the class's own key goes along with the
    // InprocServer32 below it.
    static void TearDownTestSuite()
    {
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
        ::CoUninitialize();
    }
    static std::wstring ClassKey()
    {
        // The text form of a GUID takes 38 characters with its braces, and a null.
        wchar_t clsid[64];
        ::StringFromGUID2(kEggThumbnailClass, clsid, 64);
        return std::wstring(L"CLSID\\") + clsid;
    }
    static std::wstring Key() { return ClassKey() + L"\\InprocServer32"; }

    // What the handler gives for the file at path, asked for size pixels.
    struct Thumbnail {
        HRESULT result = E_UNEXPECTED;
        Picture picture;
    };
    // Follows the shell's order: create, initialize with the stream, then ask for the thumbnail.
    // Each step runs only if the one before succeeded, so result holds the first failure, while
    // the releases at the end run for whatever was obtained.
    static Thumbnail Draw(const std::filesystem::path& path, UINT size)
    {
        Thumbnail thumbnail;
        IThumbnailProvider* provider = nullptr;
        thumbnail.result = ::CoCreateInstance(kEggThumbnailClass, nullptr, CLSCTX_INPROC_SERVER, IID_IThumbnailProvider,
                                              reinterpret_cast<void**>(&provider));
        if (FAILED(thumbnail.result))
            return thumbnail;
        IInitializeWithStream* initialize = nullptr;
        IStream* stream = nullptr;
        thumbnail.result = provider->QueryInterface(IID_IInitializeWithStream, reinterpret_cast<void**>(&initialize));
        if (SUCCEEDED(thumbnail.result))
            thumbnail.result = ::SHCreateStreamOnFileEx(path.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE,
                                                        FILE_ATTRIBUTE_NORMAL, FALSE, nullptr, &stream);
        if (SUCCEEDED(thumbnail.result))
            thumbnail.result = initialize->Initialize(stream, STGM_READ);
        HBITMAP bitmap = nullptr;
        WTS_ALPHATYPE alpha = WTSAT_UNKNOWN;
        if (SUCCEEDED(thumbnail.result))
            thumbnail.result = provider->GetThumbnail(size, &bitmap, &alpha);
        if (bitmap) {
            // The pixels belong to the bitmap, so they are copied before it is deleted. Deleting
            // it is the caller's duty.
            thumbnail.picture = Pixels(bitmap);
            EXPECT_EQ(alpha, WTSAT_ARGB);
            ::DeleteObject(bitmap);
        }
        // The stream denies writing to others while it is open, so its references must be dropped
        // before a test writes the same file again, as the fuzz corpus test does.
        if (stream)
            stream->Release();
        if (initialize)
            initialize->Release();
        provider->Release();
        return thumbnail;
    }

    // A sparse file of size bytes holding each piece at its offset: an egg
    // past 4 GiB that costs no disk.
    std::filesystem::path MakeSparse(const std::string& name, std::uint64_t size,
                                     const std::vector<std::pair<std::uint64_t, std::string>>& pieces) const
    {
        const auto path = Path(name);
        HANDLE file =
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD ignored = 0;
        ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
        LARGE_INTEGER at{};
        at.QuadPart = static_cast<LONGLONG>(size);
        EXPECT_TRUE(::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ::SetEndOfFile(file));
        for (const auto& [offset, bytes] : pieces) {
            at.QuadPart = static_cast<LONGLONG>(offset);
            DWORD written = 0;
            EXPECT_TRUE(::SetFilePointerEx(file, at, nullptr, FILE_BEGIN)
                        && ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        }
        ::CloseHandle(file);
        EXPECT_EQ(std::filesystem::file_size(path), size);
        return path;
    }

    // Works only for a DIB section, whose bits lie in this process's memory. At 32 bits a pixel
    // the rows have no padding, so width times height values are the whole picture, taken in the
    // order they are stored.
    static Picture Pixels(HBITMAP bitmap)
    {
        DIBSECTION section{};
        ::GetObjectW(bitmap, sizeof section, &section);
        Picture picture{section.dsBm.bmWidth, section.dsBm.bmHeight, {}};
        EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
        const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
        picture.pixels.assign(bits, bits + static_cast<std::size_t>(picture.width) * picture.height);
        return picture;
    }
};

TEST_F(ThumbnailHandlerTest, EachEggIsDrawnAsTheLinuxThumbnailerDrawsIt)
{
    for (int picture = 0; picture < 17; ++picture) {
        SCOPED_TRACE(picture);
        const auto egg = Make("egg" + std::to_string(picture) + ".egg", Egg(picture));
        // A small and a large request, as the drawing depends on the size asked for.
        for (const UINT size : {16u, 256u}) {
            const Thumbnail thumbnail = Draw(egg, size);
            ASSERT_EQ(thumbnail.result, S_OK);
            EXPECT_EQ(thumbnail.picture, EggThumbnail(picture, static_cast<int>(size)));
            // The comparison above would pass if both drew too large, so the limit is checked by
            // itself.
            EXPECT_LE(std::max(thumbnail.picture.width, thumbnail.picture.height), static_cast<int>(size));
        }
    }
}

TEST_F(ThumbnailHandlerTest, AnythingButAWholeEggFailsQuietly)
{
    // In order: cut at 20 bytes, inside the 26-byte head; a zip archive that shares the extension,
    // its length given because the text holds nulls; no bytes at all; picture 17, one past the
    // last; and a whole head that claims 4294967280 bytes of description with none following. In
    // 32 bits, that length plus the head's 26 would wrap round to 10.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"damaged.egg", Egg(3).substr(0, 20)},
        {"python.egg", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + "EGG-INFO/PKG-INFO"},
        {"empty.egg", ""},
        {"no-picture.egg", Egg(17)},
        {"long-description.egg", Egg(0).substr(0, 22) + Le32(0xFFFFFFF0)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Draw(Make(name, bytes), 256).result, E_FAIL);
    }
}

// Past 4 GiB, where a file stream under wine answers seeks modulo 4 GiB: a
// whole egg whose mother takes 0xFFFFFFFF bytes is drawn; an egg with 4 GiB
// of stray bytes after it is not, nor one whose father's size lies past
// 4 GiB and says it is damaged, while the bytes 4 GiB before it would make
// it whole.
TEST_F(ThumbnailHandlerTest, EggsPast4GiBAreToldByTheirWholeSize)
{
    constexpr std::uint64_t k4GiB = std::uint64_t{1} << 32;
    const std::string head = Egg(5).substr(0, 26);
    // The father's size 4 GiB and 126 bytes in: 4 GiB before it lies the description.
    constexpr std::uint32_t kDescription = 200;
    constexpr std::uint32_t kMother = 0xFFFFFFFF - 103;
    constexpr std::uint64_t father = 26 + kDescription + 4 + std::uint64_t{kMother};
    const std::string fatherHead = head.substr(0, 18) + "dad." + Le32(kDescription) + std::string(kDescription, 'd');
    struct Case {
        std::string name;
        std::uint64_t size;
        std::vector<std::pair<std::uint64_t, std::string>> pieces;
        HRESULT result;
    };
    const std::vector<Case> cases = {
        {"whole.egg", 30 + std::uint64_t{0xFFFFFFFF}, {{0, head + Le32(0xFFFFFFFF) + "dna2"}}, S_OK},
        {"3GiB.egg", 30 + std::uint64_t{0xC0000000}, {{0, head + Le32(0xC0000000) + "dna2"}}, S_OK},
        {"stray.egg", Egg(5).size() + k4GiB, {{0, Egg(5)}}, E_FAIL},
        {"father-past-4GiB.egg",
         father + 12,
         {{0, fatherHead + Le32(kMother) + "dna2"}, {father - k4GiB, Le32(8)}, {father, Le32(4) + "dna2"}},
         E_FAIL},
    };
    for (const Case& egg : cases) {
        SCOPED_TRACE(egg.name);
        const Thumbnail thumbnail = Draw(MakeSparse(egg.name, egg.size, egg.pieces), 96);
        EXPECT_EQ(thumbnail.result, egg.result);
        EXPECT_EQ(thumbnail.picture, egg.result == S_OK ? EggThumbnail(5, 96) : Picture{});
        std::filesystem::remove(Path(egg.name));
    }
}

// The fuzzer's eggs, each whole, cut short and with a byte changed in
// places: a picture or E_FAIL, never a crash.
TEST_F(ThumbnailHandlerTest, EggsFromTheFuzzCorpusNeverCrashIt)
{
    int files = 0;
    int drawn = 0;
    for (const auto& entry : std::filesystem::directory_iterator(HATCHLEX_FUZZ_CORPUS)) {
        const std::string egg = Read(entry.path());
        // Up to 10 variants for each file: the egg, four cuts and five changed bytes. For 100
        // bytes the cuts leave 20, 40, 60 and 80, and the changes hit bytes 0, 20, 40, 60 and 80.
        std::vector<std::string> variants = {egg};
        for (std::size_t step = 1; step <= 4; ++step)
            variants.push_back(egg.substr(0, egg.size() * step / 5));
        // An empty file has no byte to change, so it is left out here.
        for (std::size_t step = 0; step < 5 && !egg.empty(); ++step) {
            std::string changed = egg;
            // The mask is not zero, so the byte always changes. The index stays below the size, as
            // step is at most 4.
            changed[changed.size() * step / 5] ^= static_cast<char>(0x5A);
            variants.push_back(changed);
        }
        for (const std::string& variant : variants) {
            const Thumbnail thumbnail = Draw(Make("variant.egg", variant), 96);
            EXPECT_TRUE(thumbnail.result == S_OK || thumbnail.result == E_FAIL) << entry.path();
            drawn += thumbnail.result == S_OK;
            ++files;
        }
    }
    // Guards against a corpus folder that is empty or nearly so, where the loop would pass without
    // testing much; at 10 variants a file it takes more than 30 files.
    EXPECT_GT(files, 300);
    // Shows that some variants got as far as a picture, so E_FAIL for everything does not pass.
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace hatchlex
