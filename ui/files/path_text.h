#pragma once

#include <filesystem>

#include <QString>

namespace hatchlex {

// A path as the user typed or chose it, in the file system's own encoding.
std::filesystem::path toPath(const QString& text);
// The same path back as text, with the system's separators.
QString fromPath(const std::filesystem::path& path);

// Whether the path names a file whose name is not UTF-8 text (a Latin-1 name
// from an old disk, say). Its bytes reach the windows as U+FFFD, so the path
// then names no file and no text can name it.
bool nameIsNotText(const QString& path);

}  // namespace hatchlex
