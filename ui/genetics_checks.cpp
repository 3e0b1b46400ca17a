#include "ui/genetics_checks.h"

#include <algorithm>

#include "formats/genetics_file.h"
#include "ui/files/path_text.h"
#include "ui/messages.h"

namespace hatchlex {
namespace {

GeneticsChecks::Answer answerFor(const std::filesystem::path& path)
{
    switch (IsGeneticsFile(path)) {
        case GeneticsCheck::Genetics: return GeneticsChecks::Answer::Genetics;
        case GeneticsCheck::TooLarge: return GeneticsChecks::Answer::TooLargeForEgg;
        case GeneticsCheck::NotGenetics: return GeneticsChecks::Answer::NotGenetics;
        case GeneticsCheck::Unreadable: break;
    }
    return GeneticsChecks::Answer::Unreadable;
}

}  // namespace

GeneticsChecks::GeneticsChecks(int fieldCount, QObject* parent)
    : QObject(parent),
      courier_(this),
      latest_(static_cast<std::size_t>(fieldCount), 0),
      answers_(static_cast<std::size_t>(fieldCount), Answer::NoFile)
{
}

GeneticsChecks::~GeneticsChecks() = default;

void GeneticsChecks::check(int field, const QString& text)
{
    const auto index = static_cast<std::size_t>(field);
    const std::uint64_t request = ++latest_[index];
    if (text == noFileText()) {
        answers_[index] = Answer::NoFile;
        return;
    }
    answers_[index] = Answer::Pending;
    courier_.offThread([path = toPath(text)] { return answerFor(path); },
                       [this, field, request](Answer answer) { receive(field, request, answer); });
}

bool GeneticsChecks::isPending() const
{
    return std::any_of(answers_.begin(), answers_.end(), [](Answer answer) { return answer == Answer::Pending; });
}

void GeneticsChecks::receive(int field, std::uint64_t request, Answer answer)
{
    const auto index = static_cast<std::size_t>(field);
    if (request != latest_[index])
        return;  // an answer for a text the field no longer holds
    answers_[index] = answer;
    emit answered();
}

}  // namespace hatchlex
