#include "ui/file_type_names.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

namespace hatchlex {

namespace {

constexpr int kTypeColumn = 2;

}  // namespace

QString FileTypeNames::type(const QFileInfo& info) const
{
    if (info.isFile()) {
        const QString suffix = info.suffix();
        if (suffix.compare(QLatin1String("gen"), Qt::CaseInsensitive) == 0)
            return tr("Vivlings 2 genetics file");
        if (suffix.compare(QLatin1String("egg"), Qt::CaseInsensitive) == 0)
            return tr("Vivlings 2 egg");
    }
    return QFileIconProvider::type(info);
}

void FileTypeNames::widenTypeColumn(QFileDialog& dialog)
{
    // Only Qt's own dialog has the list; a platform's dialog names types itself.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics = list->fontMetrics();
        const int wanted = std::max(metrics.horizontalAdvance(tr("Vivlings 2 genetics file")),
                                    metrics.horizontalAdvance(tr("Vivlings 2 egg")))
                           + 2 * metrics.height();
        list->header()->resizeSection(kTypeColumn, std::max(list->header()->sectionSize(kTypeColumn), wanted));
    }
}

FileTypeNames* FileTypeNames::shared()
{
    // Never deleted: a dialog may ask it until the very end.
    static auto* const names = new FileTypeNames;
    return names;
}

}  // namespace hatchlex
