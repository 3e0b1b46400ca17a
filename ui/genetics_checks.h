#pragma once

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>

#include "formats/genetics_file.h"
#include "ui/courier.h"

namespace hatchlex {

// Checks whether the texts of file fields name genetics files, each on a
// thread of its own, so a slow or hung file system never holds the window.
// For each field only the answer for its latest text counts.
class GeneticsChecks : public QObject {
    Q_OBJECT
public:
    GeneticsChecks(int fieldCount, QObject* parent);
    ~GeneticsChecks() override;

    // What a field's latest text is known to name.
    enum class Answer { NoFile, Pending, Genetics, TooLargeForEgg, NotGenetics, Unreadable };

    // Forgets the field's answer and asks about text.
    void check(int field, const QString& text);
    Answer answer(int field) const { return answers_[static_cast<std::size_t>(field)]; }
    bool isPending() const;

signals:
    // The answer for the latest text of a field has arrived.
    void answered();

private:
    void receive(int field, std::uint64_t request, Answer answer);
    Courier courier_;
    std::vector<std::uint64_t> latest_;
    std::vector<Answer> answers_;
};

}  // namespace hatchlex
