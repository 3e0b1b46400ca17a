#pragma once

#include <filesystem>
#include <system_error>

#include "formats/file_access.h"

namespace hatchlex {

// The marker of an unpack under way, which is also its lock: made
// exclusively, held open while the unpack goes on (locked on POSIX systems,
// unshared on Windows) and removed by its holder alone. A marker that no one
// holds was left by an unpack that a crash cut short. docs/maintaining.md
// gives the whole protocol.
class UnpackingMarker {
public:
    enum class State {
        Made,           // made here, and held
        TakenOver,      // one a crash left, now held
        Left,           // one a crash left, not taken
        HeldByAnother,  // another unpack's, under way
        InTheWay,       // something else has its name (a folder, a link); reason says what
        Failed,         // it could not be made; reason says why
    };

    // Takes the marker at path: makes it where nothing is there, and with
    // takeLeft takes over one that a crash left.
    UnpackingMarker(std::filesystem::path path, bool takeLeft);
    UnpackingMarker(const UnpackingMarker&) = delete;
    UnpackingMarker& operator=(const UnpackingMarker&) = delete;
    // Lets go, leaving the marker where it was not removed.
    ~UnpackingMarker() { LetGo(); }

    State state() const { return state_; }
    const std::error_code& reason() const { return reason_; }
    // Removes the marker held, then lets go; returns why it could not.
    std::error_code Remove();

private:
    void LetGo();

    std::filesystem::path path_;
    NativeFile file_{};
    bool open_ = false;
    State state_ = State::Failed;
    std::error_code reason_;
};

}  // namespace hatchlex
