#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <QObject>
#include <QString>

#include "formats/genetics_file.h"
#include "ui/courier.h"

namespace hatchlex {

// Checks whether the texts of file fields name genetics files, each on a
// thread of its own, so a slow or hung file system never holds the window.
// For each field only the answer for its latest text counts. One file is
// checked by one check at a time: on Windows a check holds its file
// unshared, so a second check of it at once, or the egg writer, would find
// it unreadable.
class GeneticsChecks : public QObject {
    Q_OBJECT
public:
    // The test of one file; tests give one of their own.
    using Check = std::function<GeneticsCheck(const std::filesystem::path&)>;
    GeneticsChecks(int fieldCount, QObject* parent, Check test = {});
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
    void start(int field, const std::filesystem::path& path);
    void receive(int field, std::uint64_t request, const std::filesystem::path& path, Answer answer);
    Check test_;
    Courier courier_;
    std::vector<std::uint64_t> latest_;
    std::vector<Answer> answers_;
    // The files a check is under way for, and for each field the file its
    // latest text names while it waits for that check to end.
    std::set<std::filesystem::path> checking_;
    std::vector<std::optional<std::filesystem::path>> waiting_;
};

}  // namespace hatchlex
