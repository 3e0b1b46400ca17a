#include "formats/unpacking_marker.h"

#include <windows.h>

namespace hatchlex {
namespace {

// A marker removed between being found and being opened is looked for
// again; this many times at most.
constexpr int kAttempts = 100;

std::error_code Error(DWORD error)
{
    return {static_cast<int>(error), std::system_category()};
}

// Share mode 0: while the marker is held, no one else may open, rename or
// remove it. A link at the name is opened as itself, never followed.
HANDLE OpenMarker(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    return ::CreateFileW(path.c_str(), access, 0, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

}  // namespace

UnpackingMarker::UnpackingMarker(std::filesystem::path path, bool takeLeft) : path_(std::move(path))
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool made = true;
        HANDLE file = OpenMarker(path_, GENERIC_WRITE | DELETE, CREATE_NEW);
        DWORD error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            made = false;
            file = OpenMarker(path_, GENERIC_READ | DELETE, OPEN_EXISTING);
            error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
            if (error == ERROR_FILE_NOT_FOUND)
                continue;
            if (error == ERROR_SHARING_VIOLATION) {
                state_ = State::HeldByAnother;
                return;
            }
        }
        if (file == INVALID_HANDLE_VALUE) {
            // A folder at the name cannot be opened as a file.
            const DWORD attributes = ::GetFileAttributesW(path_.c_str());
            const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
            state_ = folder ? State::InTheWay : State::Failed;
            reason_ = folder ? std::make_error_code(std::errc::is_a_directory) : Error(error);
            return;
        }
        file_ = file;
        open_ = true;
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(file, &info)) {
            reason_ = Error(::GetLastError());
            LetGo();
            return;
        }
        if (::GetFileType(file) != FILE_TYPE_DISK
            || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            state_ = State::InTheWay;
            reason_ = NotARegularFile();
            LetGo();
            return;
        }
        if (!made && !takeLeft) {
            state_ = State::Left;
            LetGo();
            return;
        }
        // Durable before any file takes its name, as far as the system confirms.
        if (made)
            ::FlushFileBuffers(file);
        state_ = made ? State::Made : State::TakenOver;
        return;
    }
    state_ = State::HeldByAnother;
}

void UnpackingMarker::LetGo()
{
    if (open_)
        ::CloseHandle(file_);
    open_ = false;
}

std::error_code UnpackingMarker::Remove()
{
    // Held unshared, the marker at the name is this one: it goes as it is let go.
    std::error_code why;
    FILE_DISPOSITION_INFO remove{TRUE};
    if (open_ && !::SetFileInformationByHandle(file_, FileDispositionInfo, &remove, sizeof remove))
        why = Error(::GetLastError());
    LetGo();
    return why;
}

}  // namespace hatchlex
