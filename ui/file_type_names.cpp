#include "ui/file_type_names.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

namespace hatchlex {

namespace {

const QString kGeneticsType = QStringLiteral("Vivlings 2 genetics file");
const QString kEggType = QStringLiteral("Vivlings 2 egg");
constexpr int kTypeColumn = 2;

}  // namespace

QString FileTypeNames::type(const QFileInfo& info) const
{
    if (info.isFile()) {
        const QString suffix = info.suffix();
        if (suffix.compare(QLatin1String("gen"), Qt::CaseInsensitive) == 0)
            return kGeneticsType;
        if (suffix.compare(QLatin1String("egg"), Qt::CaseInsensitive) == 0)
            return kEggType;
    }
    return QFileIconProvider::type(info);
}

void FileTypeNames::widenTypeColumn(QFileDialog& dialog)
{
    // Only Qt's own dialog has the list; a platform's dialog names types itself.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int wanted = list->fontMetrics().horizontalAdvance(kGeneticsType) + 2 * list->fontMetrics().height();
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
