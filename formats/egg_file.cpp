#include "formats/egg_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/egg_text.h"
#include "formats/file_access.h"

namespace hatchlex {
namespace {

constexpr std::size_t kCopyBufferSize = 1 << 20;

std::string Quoted(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return "\"" + std::string(utf8.begin(), utf8.end()) + "\"";
}

// Compares by identity, so another spelling or a hard link of an input counts.
bool NamesSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

void AppendLittleEndian32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string EggHead(const EggSettings& settings)
{
    std::string head = "eggf";
    head.push_back(static_cast<char>(settings.gender & 0xFF));
    head.push_back(static_cast<char>(settings.eggPicture & 0xFF));
    head.append(8, '\0');
    const auto mother = EggNameField(settings.mother);
    head.append(mother.begin(), mother.end());
    const auto father = settings.father ? EggNameField(*settings.father) : std::array<char, 4>{};
    head.append(father.begin(), father.end());
    const std::string description = settings.description ? EggDescriptionBytes(*settings.description) : std::string();
    AppendLittleEndian32(head, static_cast<std::uint32_t>(description.size()));
    head += description;
    return head;
}

// The egg being written. Unless Finish succeeds, it is closed and deleted
// when this goes away, on every path out of the writer.
class PartialEgg {
public:
    PartialEgg(OutputFile file, const std::filesystem::path& path) : file_(std::move(file)), path_(path) {}
    PartialEgg(const PartialEgg&) = delete;
    PartialEgg& operator=(const PartialEgg&) = delete;

    ~PartialEgg()
    {
        if (finished_)
            return;
        file_.reset();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    void Write(std::span<const std::byte> bytes)
    {
        try {
            file_->Write(bytes);
        } catch (const std::system_error& error) {
            throw EggWriteError("Unable to write the egg file " + Quoted(path_) + ": " + error.code().message());
        }
    }

    void Write(std::string_view bytes) { Write(std::as_bytes(std::span(bytes.data(), bytes.size()))); }

    void AppendGenetics(InputFile& genetics, const std::filesystem::path& geneticsPath, std::vector<std::byte>& buffer)
    {
        std::uint64_t remaining = genetics.Size();
        if (remaining > std::numeric_limits<std::uint32_t>::max())
            throw EggWriteError("The genetics file " + Quoted(geneticsPath) + " is too large for an egg (4 GiB or more)");
        std::string size;
        AppendLittleEndian32(size, static_cast<std::uint32_t>(remaining));
        Write(size);
        while (remaining > 0) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, buffer.size()));
            const std::size_t got = ReadGenetics(genetics, geneticsPath, std::span(buffer).first(want));
            if (got == 0)
                throw EggWriteError("The genetics file " + Quoted(geneticsPath) + " became shorter while it was copied");
            Write(std::span<const std::byte>(buffer).first(got));
            remaining -= got;
        }
    }

    void Finish()
    {
        try {
            file_->Close();
        } catch (const std::system_error& error) {
            throw EggWriteError("Unable to finish the egg file " + Quoted(path_) + ": " + error.code().message());
        }
        finished_ = true;
    }

private:
    static std::size_t ReadGenetics(InputFile& genetics, const std::filesystem::path& path, std::span<std::byte> buffer)
    {
        try {
            return genetics.Read(buffer);
        } catch (const std::system_error& error) {
            throw EggWriteError("Unable to read the genetics file " + Quoted(path) + ": " + error.code().message());
        }
    }

    std::optional<OutputFile> file_;
    std::filesystem::path path_;
    bool finished_ = false;
};

}  // namespace

EggOutcome WriteEggFile(const EggSettings& settings, const EggReport& report)
{
    const auto fail = [&report](EggOutcome outcome) {
        report(outcome);
        return outcome;
    };
    // Creating the egg over one of its own inputs would truncate that input.
    if (NamesSameFile(settings.output, settings.mother)
        || (settings.father && NamesSameFile(settings.output, *settings.father)))
        return fail(EggOutcome::OutputIsInput);

    auto output = OutputFile::Create(settings.output);
    if (!output)
        return fail(EggOutcome::CannotCreate);
    PartialEgg egg(std::move(*output), settings.output);
    egg.Write(EggHead(settings));

    std::vector<std::byte> buffer(kCopyBufferSize);
    {
        auto mother = InputFile::Open(settings.mother);
        if (!mother)
            return fail(EggOutcome::CannotOpenMother);
        egg.AppendGenetics(*mother, settings.mother, buffer);
    }
    if (settings.father) {
        auto father = InputFile::Open(*settings.father);
        if (!father)
            return fail(EggOutcome::CannotOpenFather);
        egg.AppendGenetics(*father, *settings.father, buffer);
    }
    egg.Finish();
    return EggOutcome::Created;
}

}  // namespace hatchlex
