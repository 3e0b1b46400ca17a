#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

namespace hatchlex {

// A folder made, with whatever led to it, for files that are to come. Unless
// kept, the folders that were not there before go again when this does,
// deepest first, each only while empty: a failure leaves no folder it made.
class MadeFolders {
public:
    // why says what failed; the folders made by then go again.
    MadeFolders(const std::filesystem::path& folder, std::error_code& why);
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;
    ~MadeFolders();

    void Keep() { made_.clear(); }

private:
    void RemoveMade();

    std::vector<std::filesystem::path> made_;  // deepest first
};

}  // namespace hatchlex
