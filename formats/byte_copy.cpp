#include "formats/byte_copy.h"

#include <algorithm>

namespace hatchlex {
namespace {

// How much is copied between two looks at the progress.
constexpr std::uint64_t kCopyStep = 8 << 20;

// The bytes read are the bytes written and the bytes digested.
std::uint64_t CopyThrough(InputFile& input, OutputFile& output, std::uint64_t count, CopyBuffer& buffer, Sha256& digest)
{
    const std::span<std::byte> memory = buffer.Get();
    const std::size_t got =
        input.Read(memory.first(static_cast<std::size_t>(std::min<std::uint64_t>(count, memory.size()))));
    digest.Add(memory.first(got));
    output.Write(memory.first(got));
    return got;
}

}  // namespace

CopyEnd CopyBytes(InputFile& input, OutputFile& output, std::uint64_t count, CopyBuffer& buffer,
                  const std::function<bool(std::uint64_t)>& advance, Sha256* digest)
{
    while (count > 0) {
        const std::uint64_t step = std::min(count, kCopyStep);
        const std::uint64_t copied =
            digest ? CopyThrough(input, output, step, buffer, *digest) : output.AppendFrom(input, step, buffer);
        if (copied == 0)
            return CopyEnd::InputEnded;
        count -= copied;
        if (!advance(copied))
            return CopyEnd::Stopped;
    }
    return CopyEnd::Copied;
}

}  // namespace hatchlex
