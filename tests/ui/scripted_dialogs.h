#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QFileDialog>
#include <QTest>

#include "ui/dialogs.h"

namespace hatchlex {

// Lets a failed comparison print the message.
inline char* toString(const Message& message)
{
    return QTest::toString(QStringLiteral("[%1] %2 (icon %3, buttons %4)")
                               .arg(message.caption, message.text)
                               .arg(static_cast<int>(message.icon))
                               .arg(static_cast<int>(message.buttons)));
}

}  // namespace hatchlex

Q_DECLARE_METATYPE(hatchlex::Message)

namespace hatchlex::testing {

// Answers the window's dialogs from a script and keeps what they showed.
class ScriptedDialogs final : public Dialogs {
public:
    // The next file dialog returns this; nothing means the user cancels.
    void NextFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
    // The next message box is closed with this button.
    void NextAnswer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    // Runs while each message box is up, as the user reads it.
    void WhileShown(std::function<void(const Message&)> look) { look_ = std::move(look); }
    // From now on the window's own file dialogs come up, owned by owner.
    void UseRealFileDialogs(QWidget* owner) { real_.emplace(owner); }

    std::optional<QString> chooseFile(QFileDialog& dialog) override
    {
        fileDialogs.push_back(dialog.objectName());
        lastFileDialog = &dialog;
        if (real_)
            return choices.emplace_back(real_->chooseFile(dialog));
        if (files_.empty())
            return choices.emplace_back(std::nullopt);
        auto next = files_.front();
        files_.pop_front();
        return choices.emplace_back(next);
    }

    QMessageBox::StandardButton show(const Message& message) override
    {
        shown.push_back(message);
        if (look_)
            look_(message);
        if (answers_.empty())
            return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<Message> shown;
    std::vector<QString> fileDialogs;
    std::vector<std::optional<QString>> choices;
    QFileDialog* lastFileDialog = nullptr;

private:
    std::optional<QtDialogs> real_;
    std::deque<std::optional<QString>> files_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::function<void(const Message&)> look_;
};

}  // namespace hatchlex::testing
