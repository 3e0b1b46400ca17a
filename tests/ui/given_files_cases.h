#pragma once

// The cases of files given together (tests/given_files_cases.json, which the
// page's tests run too), as rows of a data-driven test of the window.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "tests/ui/window_fixture.h"
#include "ui/egg_viewer.h"
#include "ui/messages.h"

namespace hatchlex::testing {

struct GivenFilesCase {
    QStringList given;
    QString zone;    // dropped: "mother", "father" or "neither"
    QString mother;  // empty: the field names none
    QString father;
    QStringList viewed;
    QList<QStringList> said;  // each its kind, then the files it names
};

inline QJsonObject GivenFilesTable()
{
    QFile file(QStringLiteral(":/test/given_files_cases.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The cases of given files are not built in");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A row for each case given so ("dropped" or "opened").
inline void AddGivenFilesRows(const QString& how)
{
    QTest::addColumn<GivenFilesCase>("given");
    for (const QJsonValue& row : GivenFilesTable()[QStringLiteral("cases")].toArray()) {
        const QJsonObject c = row.toObject();
        if (c[QStringLiteral("how")].toString() != how)
            continue;
        GivenFilesCase given{c[QStringLiteral("given")].toVariant().toStringList(),
                             c[QStringLiteral("zone")].toString(), c[QStringLiteral("mother")].toString(),
                             c[QStringLiteral("father")].toString(),
                             c[QStringLiteral("viewed")].toVariant().toStringList()};
        for (const QJsonValue& said : c[QStringLiteral("said")].toArray())
            given.said << said.toVariant().toStringList();
        QTest::newRow(qPrintable(c[QStringLiteral("name")].toString())) << given;
    }
}

// The table's files in the fixture's folder, each made of its bytes.
inline void MakeGivenFiles(const WindowFixture& f)
{
    const QJsonObject files = GivenFilesTable()[QStringLiteral("files")].toObject();
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (!file.value().isNull())
            f.Make(file.key(), file.value().toString().toLatin1());
    }
}

// As the system words a missing file: Windows has words of its own.
inline std::error_code MissingFileReason()
{
#ifdef Q_OS_WIN
    return {ERROR_FILE_NOT_FOUND, std::system_category()};
#else
    return std::make_error_code(std::errc::no_such_file_or_directory);
#endif
}

// What the window says of a case: of each file (as one message where the
// files were opened), then of the files together.
inline std::vector<Message> GivenFilesMessages(const GivenFilesCase& c, const WindowFixture& f, bool opened)
{
    std::vector<Message> ofEach;
    std::vector<Message> ofAll;
    for (const QStringList& said : c.said) {
        const QString& kind = said[0];
        const QString first = said.size() > 1 ? f.Path(said[1]) : QString();
        const QString second = said.size() > 2 ? f.Path(said[2]) : QString();
        if (kind == QStringLiteral("NotGenName"))
            ofEach.push_back(extensionWarning(first));
        else if (kind == QStringLiteral("NotGenetics"))
            ofEach.push_back(contentWarning(first));
        else if (kind == QStringLiteral("Neither"))
            ofEach.push_back(neitherEggNorGeneticsWarning(first));
        else if (kind == QStringLiteral("CannotOpen"))
            ofEach.push_back(cannotOpenMessage(first, MissingFileReason()));
        else if (kind == QStringLiteral("TooManyDropped"))
            ofAll.push_back(tooManyWarning(first, second));
        else if (kind == QStringLiteral("TooManyOpened"))
            ofAll.push_back(tooManyOpenedWarning(first, second));
        else if (kind == QStringLiteral("AwayFromFields"))
            ofAll.push_back(vicinityWarning());
        else
            qFatal("A case says %s, which the window has no message for", qPrintable(kind));
    }
    if (opened && !ofEach.empty())
        ofEach = {togetherMessage(ofEach)};
    ofEach.insert(ofEach.end(), ofAll.begin(), ofAll.end());
    return ofEach;
}

// What the window took: the fields, each viewer's egg, and what it said.
inline void CompareWithGivenFilesCase(const GivenFilesCase& c, const WindowFixture& f, bool opened)
{
    QCOMPARE(f.controls.motherFile->text(), c.mother.isEmpty() ? noFileText() : f.Path(c.mother));
    QCOMPARE(f.controls.fatherFile->text(), c.father.isEmpty() ? noFileText() : f.Path(c.father));
    QCOMPARE(f.controls.fatherWanted->isChecked(), !c.father.isEmpty());
    QCOMPARE(f.dialogs.shown, GivenFilesMessages(c, f, opened));
    QStringList viewed;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<EggViewer*>(window); viewer && viewer->isVisible())
            viewed << QFileInfo(viewer->eggPath()).fileName();
    }
    viewed.sort();
    QStringList expected = c.viewed;
    expected.sort();
    QCOMPARE(viewed, expected);
}

}  // namespace hatchlex::testing

Q_DECLARE_METATYPE(hatchlex::testing::GivenFilesCase)
