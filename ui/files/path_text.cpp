/*
 * Converts between Qt's text and file-system paths, through wide strings on Windows and Qt's
 * file-name encoding elsewhere.
 */
#include "ui/files/path_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hatchlex {

std::filesystem::path toPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString fromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return QFile::decodeName(path.c_str());
#endif
}

bool nameIsNotText(const QString& path)
{
#ifdef _WIN32
    Q_UNUSED(path);
    return false;  // names are UTF-16 text there
#else
    // A real name may contain U+FFFD itself, so the mark counts only when no such file exists.
    return path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path);
#endif
}

}  // namespace hatchlex
