#include "formats/egg_parser.h"

#include <algorithm>
#include <system_error>

#include "formats/egg_layout.h"
#include "formats/egg_picture_names.h"
#include "formats/little_endian.h"

namespace hatchlex {
namespace {

constexpr std::size_t kHeadSize = 26;
// No egg's description comes near this; the limit keeps a hostile length from taking memory.
constexpr std::uint32_t kLongestDescription = 1 << 20;

std::string Bytes(std::uint64_t count)
{
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string BytesBelongToNoField(std::uint64_t count, const std::string& after)
{
    return Bytes(count) + " after the " + after + (count == 1 ? " belongs" : " belong") + " to no field";
}

// Reads one egg from its first bytes and, for what lies past them, from
// where they came from, held so nothing can change it meanwhile.
class EggParser {
    using Kind = EggDamage::Kind;

public:
    EggParser(EggName name, std::string_view first, std::uint64_t fileSize, const EggBytesAt* more)
        : name_(name), first_(first), fileSize_(fileSize), more_(more)
    {
    }

    EggContents Parse()
    {
        EggContents egg;
        egg.fileSize = fileSize_;
        const std::uint32_t descriptionSize = ReadHead(egg);
        const std::uint64_t afterDescription = ReadDescription(egg, descriptionSize);
        ReadGenetics(egg, afterDescription);
        Warn(egg);
        return egg;
    }

private:
    // The fixed fields; answers the description's size.
    std::uint32_t ReadHead(EggContents& egg) const
    {
        const std::string_view head = ReadAt(0, std::min<std::uint64_t>(kHeadSize, egg.fileSize));
        if (egg.fileSize >= kHeadSize)
            Whole(head, kHeadSize);
        if (head.size() < kEggMagic.size() || !head.starts_with(kEggMagic))
            throw EggReadError("The file " + Name() + " is not an egg file: it does not start with \"eggf\"",
                               {Kind::NotEgg});
        if (head.size() < kHeadSize)
            Fail({Kind::HeadCutShort, egg.fileSize},
                 "its head is cut short: the file has " + Bytes(egg.fileSize) + ", an egg's head takes 26");
        egg.gender = static_cast<unsigned char>(head[4]);
        egg.eggPicture = static_cast<unsigned char>(head[5]);
        std::copy_n(head.begin() + 6, 8, egg.reserved.begin());
        std::copy_n(head.begin() + 14, 4, egg.motherName.begin());
        std::copy_n(head.begin() + 18, 4, egg.fatherName.begin());
        return FromLittleEndian32(head.substr(22));
    }

    // Answers where the genetics start.
    std::uint64_t ReadDescription(EggContents& egg, std::uint32_t descriptionSize) const
    {
        if (descriptionSize > egg.fileSize - kHeadSize)
            Fail({Kind::DescriptionPastEnd, descriptionSize},
                 "its description of " + Bytes(descriptionSize) + " runs past the end of the file");
        if (descriptionSize > kLongestDescription)
            Fail({Kind::DescriptionTooLong, descriptionSize},
                 "its description of " + Bytes(descriptionSize) + " is longer than any egg's (1 MiB at most)");
        egg.description = std::string(Whole(ReadAt(kHeadSize, descriptionSize), descriptionSize));
        return kHeadSize + descriptionSize;
    }

    // The mother's genetics from position on, then the father's, which fill
    // the rest of the file exactly or are not there.
    void ReadGenetics(EggContents& egg, std::uint64_t position) const
    {
        if (egg.fileSize - position < 4)
            Fail({Kind::NoMotherSize}, "it ends before the size of the mother's genetics");
        egg.mother = {position + 4, SizeAt(position)};
        EndsWithin(egg.mother, Kind::MotherPastEnd, "mother's", egg.fileSize);
        position = egg.mother.offset + egg.mother.size;

        const bool fatherNamed = egg.fatherName != std::array<char, 4>{};
        const std::uint64_t left = egg.fileSize - position;
        if (left == 0 && fatherNamed)
            Fail({Kind::FatherNotHeld}, "it names a father but holds no father's genetics");
        if (left > 0 && left < 4)
            Fail(fatherNamed ? EggDamage{Kind::FatherSizeCutShort} : EggDamage{Kind::BytesAfterMother, left},
                 fatherNamed ? "it ends inside the size of the father's genetics"
                             : BytesBelongToNoField(left, "mother's genetics"));
        if (left == 0)
            return;
        const GeneticsBlock father{position + 4, SizeAt(position)};
        // Unnamed, the bytes left count as a father only when they are exactly one.
        if (!fatherNamed && father.size != left - 4)
            Fail({Kind::BytesAfterMother, left}, BytesBelongToNoField(left, "mother's genetics"));
        EndsWithin(father, Kind::FatherPastEnd, "father's", egg.fileSize);
        if (father.size < left - 4)
            Fail({Kind::BytesAfterFather, left - 4 - father.size},
                 BytesBelongToNoField(left - 4 - father.size, "father's genetics"));
        if (!fatherNamed)
            egg.warnings.push_back({EggWarning::Kind::FatherUnnamed});
        egg.father = father;
    }

    std::string Name() const { return name_.quoted(name_.egg); }

    [[noreturn]] void Fail(const EggDamage& damage, const std::string& what) const
    {
        throw EggReadError("The egg file " + Name() + " is damaged: " + what, damage);
    }

    // At most count bytes from offset on; fewer only at the file's end.
    // Good until the next read: most are a view of the first bytes, copied nowhere.
    std::string_view ReadAt(std::uint64_t offset, std::size_t count) const
    {
        if (offset + count <= first_.size() || first_.size() == fileSize_)
            return offset < first_.size() ? first_.substr(static_cast<std::size_t>(offset), count) : std::string_view();
        lastRead_ = ReadFromFile(offset, count);
        return lastRead_;
    }

    std::string ReadFromFile(std::uint64_t offset, std::size_t count) const
    {
        try {
            std::string bytes(count, '\0');
            bytes.resize((*more_)(offset, std::as_writable_bytes(std::span(bytes.data(), bytes.size()))));
            return bytes;
        } catch (const std::system_error& error) {
            throw EggReadError("Unable to read the egg file " + Name() + ": " + error.code().message(),
                               {Kind::Unreadable, 0, error.code()});
        }
    }

    std::uint32_t SizeAt(std::uint64_t offset) const { return FromLittleEndian32(Whole(ReadAt(offset, 4), 4)); }

    // bytes, which the file's size says are all there: fewer mean that the
    // file changed while it was read, and nothing read from it can be trusted.
    std::string_view Whole(std::string_view bytes, std::size_t count) const
    {
        if (bytes.size() < count)
            throw EggReadError("Unable to read the egg file " + Name() + ": it changed while it was read",
                               {Kind::Unreadable});
        return bytes;
    }

    void EndsWithin(const GeneticsBlock& block, Kind damage, const std::string& whose, std::uint64_t fileSize) const
    {
        if (block.size > fileSize - block.offset)
            Fail({damage, block.size},
                 "the " + whose + " genetics of " + Bytes(block.size) + " run past the end of the file");
    }

    void Warn(EggContents& egg) const
    {
        using Kind = EggWarning::Kind;
        auto& warnings = egg.warnings;
        if (egg.gender > 2)
            warnings.push_back({Kind::UnknownGender, static_cast<std::uint64_t>(egg.gender)});
        if (egg.eggPicture >= kEggPictureCount)
            warnings.push_back({Kind::UnknownPicture, static_cast<std::uint64_t>(egg.eggPicture)});
        if (egg.reserved != std::array<char, 8>{})
            warnings.push_back({Kind::ReservedNotZero});
        if (egg.description.size() > kDescriptionLimit)
            warnings.push_back({Kind::LongDescription, egg.description.size()});
        if (ReadAt(egg.mother.offset, std::min<std::size_t>(egg.mother.size, 4)) != kGeneticsMagic)
            warnings.push_back({Kind::MotherNotGenetics});
        if (egg.father && ReadAt(egg.father->offset, std::min<std::size_t>(egg.father->size, 4)) != kGeneticsMagic)
            warnings.push_back({Kind::FatherNotGenetics});
    }

    EggName name_;
    std::string_view first_;
    std::uint64_t fileSize_;
    const EggBytesAt* more_;
    mutable std::string lastRead_;  // what was read last from past the first bytes
};

}  // namespace

std::string EggWarningText(const EggWarning& warning)
{
    switch (warning.kind) {
        case EggWarning::Kind::UnknownGender:
            return "gender " + std::to_string(warning.value) + " is none of random (0), male (1), female (2)";
        case EggWarning::Kind::UnknownPicture:
            return "egg picture " + std::to_string(warning.value) + " is past the last one (16)";
        case EggWarning::Kind::ReservedNotZero: return "the reserved bytes 6 to 13 are not zero";
        case EggWarning::Kind::LongDescription:
            return "the description of " + Bytes(warning.value) + " is longer than the window writes ("
                   + std::to_string(kDescriptionLimit) + ")";
        case EggWarning::Kind::MotherNotGenetics: return "the mother's genetics do not start with \"dna2\"";
        case EggWarning::Kind::FatherNotGenetics: return "the father's genetics do not start with \"dna2\"";
        case EggWarning::Kind::FatherUnnamed: break;
    }
    return "the father's name is empty, so the game may not see the father";
}

EggContents ParseEgg(std::string_view first, std::uint64_t size, const EggBytesAt* more, EggName name)
{
    return EggParser(name, first, size, more).Parse();
}

EggContents ReadEggBytes(std::string_view first, std::uint64_t size, const EggBytesAt& more)
{
    const EggName held{[](const void*) { return std::string("held by another program"); }, nullptr};
    return ParseEgg(first, size, &more, held);
}

}  // namespace hatchlex
