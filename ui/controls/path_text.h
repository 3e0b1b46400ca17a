#pragma once

#include <filesystem>

#include <QString>

namespace hatchlex {

// A path as the user typed or chose it, in the file system's own encoding.
std::filesystem::path toPath(const QString& text);

}  // namespace hatchlex
