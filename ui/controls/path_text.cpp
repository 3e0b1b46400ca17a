/*
 * Converts Qt text to a filesystem path: wide characters on Windows, QFile's encoded bytes
 * elsewhere.
 */
#include "ui/controls/path_text.h"

#include <QFile>

namespace hatchlex {

std::filesystem::path toPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

}  // namespace hatchlex
