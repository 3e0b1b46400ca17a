// Times Explorer's thumbnail of one egg, as Explorer asks for it (a new
// handler, a stream on the file, the thumbnail at SIZE pixels), against the
// floor of opening the same stream, reading the egg's first 4 KiB and
// decoding one egg picture, and against that floor with a bitmap of the
// thumbnail's size made and filled (what any handler must hand Explorer),
// taking turns in every round. Prints the median of each over the rounds
// and the ratios. Built for Windows and run under wine by
// bench/explorer_thumbnail.sh [SIZE].
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include <initguid.h>  // the ids of the shell interfaces, which no import library has
#include <propsys.h>
#include <shlwapi.h>
#include <thumbcache.h>

#include "explorer/classes.h"
#include "pictures/bmp.h"
#include "pictures/egg_picture_files.h"
#include "pictures/egg_thumbnail.h"

namespace {

constexpr int kRounds = 9;
constexpr int kPerRound = 500;

double Now()
{
    LARGE_INTEGER count{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

IStream* Open(const std::wstring& egg)
{
    IStream* stream = nullptr;
    ::SHCreateStreamOnFileEx(egg.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE, FILE_ATTRIBUTE_NORMAL, FALSE, nullptr,
                             &stream);
    return stream;
}

bool Thumbnail(IClassFactory& factory, const std::wstring& egg, UINT size)
{
    IThumbnailProvider* provider = nullptr;
    IInitializeWithStream* initialize = nullptr;
    factory.CreateInstance(nullptr, IID_IThumbnailProvider, reinterpret_cast<void**>(&provider));
    provider->QueryInterface(IID_IInitializeWithStream, reinterpret_cast<void**>(&initialize));
    IStream* stream = Open(egg);
    initialize->Initialize(stream, STGM_READ);
    HBITMAP bitmap = nullptr;
    WTS_ALPHATYPE alpha{};
    const bool drawn = provider->GetThumbnail(size, &bitmap, &alpha) == S_OK;
    ::DeleteObject(bitmap);
    stream->Release();
    initialize->Release();
    provider->Release();
    return drawn;
}

bool Floor(const std::wstring& egg)
{
    IStream* stream = Open(egg);
    std::array<char, 4096> first;
    ULONG read = 0;
    stream->Read(first.data(), static_cast<ULONG>(first.size()), &read);
    stream->Release();
    return hatchlex::DecodeBmp(hatchlex::EggPictureFile(first[5] % 17, false)).has_value();
}

// The floor, and a bitmap of the thumbnail's size made, filled and let go.
bool FloorWithBitmap(const std::wstring& egg, const hatchlex::PictureSize& size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::fill_n(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(size.width) * size.height, 0u);
    ::DeleteObject(bitmap);
    return Floor(egg);
}

// What one call of work takes, over a round of them; allDrawn falls where one fails.
template <typename Work>
double TimeRound(const Work& work, bool& allDrawn)
{
    const double start = Now();
    for (int i = 0; i < kPerRound; ++i)
        allDrawn = work() && allDrawn;
    return (Now() - start) / kPerRound;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const UINT size = argc > 1 ? static_cast<UINT>(std::atoi(argv[1])) : 256;
    const hatchlex::PictureSize drawn = *hatchlex::EggThumbnailSize(4, static_cast<int>(size));
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // An egg of a player's size: 5 KiB of genetics and a description.
    const auto folder = std::filesystem::temp_directory_path() / "hatchlex-thumbnail-bench";
    std::filesystem::create_directories(folder);
    const auto egg = folder / "player.egg";
    std::string bytes = std::string("eggf\x02\x04", 6) + std::string(8, '\0') + "Rosa" + "Brun";
    const std::string description = "Rosa and Bruno's first";
    const auto le32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    bytes += le32(static_cast<std::uint32_t>(description.size())) + description;
    bytes += le32(2004) + "dna2" + std::string(2000, 'm') + le32(3004) + "dna2" + std::string(3000, 'f');
    std::ofstream(egg, std::ios::binary) << bytes;

    HMODULE server = ::LoadLibraryW(L"hatchlex_explorer.dll");
    using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    const auto getClassObject =
        reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(::GetProcAddress(server, "DllGetClassObject")));
    IClassFactory* factory = nullptr;
    if (!getClassObject
        || getClassObject(hatchlex::kEggThumbnailClass, IID_IClassFactory, reinterpret_cast<void**>(&factory))
               != S_OK) {
        std::fputs("hatchlex_explorer.dll not found beside the bench\n", stderr);
        return 1;
    }
    std::vector<double> ours;
    std::vector<double> floor;
    std::vector<double> withBitmap;
    bool allDrawn = true;
    const std::wstring name = egg.wstring();
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(TimeRound([&] { return Thumbnail(*factory, name, size); }, allDrawn));
        floor.push_back(TimeRound([&] { return Floor(name); }, allDrawn));
        withBitmap.push_back(TimeRound([&] { return FloorWithBitmap(name, drawn); }, allDrawn));
    }
    factory->Release();
    std::filesystem::remove_all(folder);
    if (!allDrawn) {
        std::fputs("not every thumbnail was drawn\n", stderr);
        return 1;
    }
    std::printf("Thumbnail of a 5 KiB egg at %u pixels (%d x %d): %7.1f us\n", size, drawn.width, drawn.height,
                Median(ours) * 1e6);
    std::printf("Floor (stream, first 4 KiB, one picture):      %7.1f us, ratio %.2f\n", Median(floor) * 1e6,
                Median(ours) / Median(floor));
    std::printf("Floor and a bitmap of that size, filled:       %7.1f us, ratio %.2f\n", Median(withBitmap) * 1e6,
                Median(ours) / Median(withBitmap));
    return 0;
}
