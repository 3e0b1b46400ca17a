#pragma once

#include <memory>

#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "egg_window.h"
#include "scripted_dialogs.h"

namespace hatchlex::testing {

// A fresh main window with scripted dialogs and a folder for its files.
struct WindowFixture {
    WindowFixture() : window(std::make_unique<TEggWindow>(&dialogs)) {}

    QString Make(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return QDir::toNativeSeparators(path);
    }

    QString Path(const QString& name) const { return QDir::toNativeSeparators(folder.filePath(name)); }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool MakeEggEnabled() const { return window->CompileButton->isEnabled(); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TEggWindow> window;
};

}  // namespace hatchlex::testing
