#pragma once

#include <optional>

#include <QString>

#include "ui/genetics_checks.h"

namespace hatchlex {

// Why Make Egg cannot be pressed yet, as one sentence the button shows in its
// tooltip and tells a screen reader; empty once it can. The father's answer
// counts only while the egg is to have a father.
QString whyMakeEggWaits(GeneticsChecks::Answer mother, std::optional<GeneticsChecks::Answer> father);

}  // namespace hatchlex
