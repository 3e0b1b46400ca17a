#include "formats/byte_copy.h"

#include <algorithm>

namespace hatchlex {
namespace {

// How much is copied between two looks at the progress.
constexpr std::uint64_t kCopyStep = 8 << 20;

}  // namespace

CopyEnd CopyBytes(InputFile& input, OutputFile& output, std::uint64_t count, CopyBuffer& buffer,
                  const std::function<bool(std::uint64_t)>& advance)
{
    while (count > 0) {
        const std::uint64_t copied = output.AppendFrom(input, std::min(count, kCopyStep), buffer);
        if (copied == 0)
            return CopyEnd::InputEnded;
        count -= copied;
        if (!advance(copied))
            return CopyEnd::Stopped;
    }
    return CopyEnd::Copied;
}

}  // namespace hatchlex
