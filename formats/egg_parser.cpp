#include "formats/egg_parser.h"

#include <algorithm>
#include <system_error>

#include "formats/egg_layout.h"
#include "formats/egg_picture_names.h"
#include "formats/little_endian.h"

namespace hatchlex {
namespace {

// Magic 4, gender 1, picture 1, reserved 8, two names of 4 each and the description's length 4
// make 26.
constexpr std::size_t kHeadSize = 26;
// No egg's description comes near this; the limit keeps a hostile length from taking memory.
constexpr std::uint32_t kLongestDescription = 1 << 20;

// Reads one egg from its first bytes and, for what lies past them, from
// where they came from, held so nothing can change it meanwhile.
class EggParser {
    using Kind = EggDamage::Kind;

public:
    EggParser(std::string_view first, std::uint64_t fileSize, const EggBytesAt* more)
        : first_(first), fileSize_(fileSize), more_(more)
    {
    }

    // The order matters: each step relies on the bounds the one before has checked, and Warn looks
    // at genetics offsets that ReadGenetics has proved to lie inside the file.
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
            throw EggReadError({Kind::NotEgg});
        if (head.size() < kHeadSize)
            throw EggReadError({Kind::HeadCutShort, egg.fileSize});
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
            throw EggReadError({Kind::DescriptionPastEnd, descriptionSize});
        if (descriptionSize > kLongestDescription)
            throw EggReadError({Kind::DescriptionTooLong, descriptionSize});
        egg.description = std::string(Whole(ReadAt(kHeadSize, descriptionSize), descriptionSize));
        return kHeadSize + descriptionSize;
    }

    // The mother's genetics from position on, then the father's, which fill
    // the rest of the file exactly or are not there.
    void ReadGenetics(EggContents& egg, std::uint64_t position) const
    {
        if (egg.fileSize - position < 4)
            throw EggReadError({Kind::NoMotherSize});
        egg.mother = {position + 4, SizeAt(position)};
        EndsWithin(egg.mother, Kind::MotherPastEnd, egg.fileSize);
        position = egg.mother.offset + egg.mother.size;

        const bool fatherNamed = egg.fatherName != std::array<char, 4>{};
        const std::uint64_t left = egg.fileSize - position;
        if (left == 0 && fatherNamed)
            throw EggReadError({Kind::FatherNotHeld});
        if (left > 0 && left < 4)
            throw EggReadError(fatherNamed ? EggDamage{Kind::FatherSizeCutShort}
                                           : EggDamage{Kind::BytesAfterMother, left});
        if (left == 0)
            return;
        const GeneticsBlock father{position + 4, SizeAt(position)};
        // Unnamed, the bytes left count as a father only when they are exactly one.
        if (!fatherNamed && father.size != left - 4)
            throw EggReadError({Kind::BytesAfterMother, left});
        EndsWithin(father, Kind::FatherPastEnd, egg.fileSize);
        if (father.size < left - 4)
            throw EggReadError({Kind::BytesAfterFather, left - 4 - father.size});
        if (!fatherNamed)
            egg.warnings.push_back({EggWarning::Kind::FatherUnnamed});
        egg.father = father;
    }

    // At most count bytes from offset on; fewer only at the file's end.
    // Good until the next read: most are a view of the first bytes, copied nowhere.
    std::string_view ReadAt(std::uint64_t offset, std::size_t count) const
    {
        // A range that straddles the end of first is read from the file whole, not pieced
        // together: with 16384 bytes in first, four bytes from 16382 go through more_. When first
        // is the entire file, more_ is left alone and substr shortens a range that runs over the
        // end.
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
            throw EggReadError({Kind::Unreadable, 0, error.code()});
        }
    }

    // Callers check beforehand that four bytes remain at offset, so fewer arriving counts as a
    // changed file.
    std::uint32_t SizeAt(std::uint64_t offset) const { return FromLittleEndian32(Whole(ReadAt(offset, 4), 4)); }

    // bytes, which the file's size says are all there: fewer mean that the
    // file changed while it was read, and nothing read from it can be trusted.
    std::string_view Whole(std::string_view bytes, std::size_t count) const
    {
        if (bytes.size() < count)
            throw EggReadError({Kind::Changed});
        return bytes;
    }

    static void EndsWithin(const GeneticsBlock& block, Kind damage, std::uint64_t fileSize)
    {
        if (block.size > fileSize - block.offset)
            throw EggReadError({damage, block.size});
    }

    // Appends to the warnings, so FatherUnnamed, added by ReadGenetics, comes before those found
    // here.
    void Warn(EggContents& egg) const
    {
        using Kind = EggWarning::Kind;
        auto& warnings = egg.warnings;
        if (egg.gender > 2)
            warnings.push_back({Kind::UnknownGender, static_cast<std::uint64_t>(egg.gender)});
        // The count is 17 and indexes start at 0, so 16 passes and 17 is the first to warn.
        if (egg.eggPicture >= kEggPictureCount)
            warnings.push_back({Kind::UnknownPicture, static_cast<std::uint64_t>(egg.eggPicture)});
        if (egg.reserved != std::array<char, 8>{})
            warnings.push_back({Kind::ReservedNotZero});
        if (egg.description.size() > kDescriptionLimit)
            warnings.push_back({Kind::LongDescription, egg.description.size()});
        // Limited to the block's own size: a block of three bytes is compared as three and warns,
        // without borrowing a byte from the field after it.
        if (ReadAt(egg.mother.offset, std::min<std::size_t>(egg.mother.size, 4)) != kGeneticsMagic)
            warnings.push_back({Kind::MotherNotGenetics});
        if (egg.father && ReadAt(egg.father->offset, std::min<std::size_t>(egg.father->size, 4)) != kGeneticsMagic)
            warnings.push_back({Kind::FatherNotGenetics});
    }

    std::string_view first_;
    std::uint64_t fileSize_;
    const EggBytesAt* more_;
    mutable std::string lastRead_;  // what was read last from past the first bytes
};

}  // namespace

EggContents ParseEgg(std::string_view first, std::uint64_t size, const EggBytesAt* more)
{
    return EggParser(first, size, more).Parse();
}

}  // namespace hatchlex
