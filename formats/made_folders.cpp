/*
 * Lists the missing folders on the path before creating them, so that a failed creation or an
 * object that was not kept removes only those listed.
 */
#include "formats/made_folders.h"

namespace hatchlex {

MadeFolders::MadeFolders(const std::filesystem::path& folder, std::error_code& why)
{
    std::filesystem::path missing = folder.lexically_normal();
    if (!missing.has_filename())
        missing = missing.parent_path();  // "x/y/" is "x/y"
    // Walks upwards to the first name that exists. A link counts as existing even when its target
    // is gone, since symlink_status does not follow it.
    for (; missing.has_relative_path(); missing = missing.parent_path()) {
        std::error_code error;
        if (std::filesystem::symlink_status(missing, error).type() != std::filesystem::file_type::not_found)
            break;
        made_.push_back(missing);
    }
    std::filesystem::create_directories(folder, why);
    if (why)
        RemoveMade();
}

MadeFolders::~MadeFolders()
{
    RemoveMade();
}

void MadeFolders::RemoveMade()
{
    for (const auto& folder : made_) {
        std::error_code ignored;
        std::filesystem::remove(folder, ignored);  // never a folder something went into
    }
    made_.clear();
}

}  // namespace hatchlex
