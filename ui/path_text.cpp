/*
 * Turns Qt text into a path: wide characters on Windows, QFile's own name encoding elsewhere.
 */
#include "path_text.h"

#include <QFile>

namespace hatchlex {

std::filesystem::path ToPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

}  // namespace hatchlex
