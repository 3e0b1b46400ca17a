/*
 * Builds the bytes that come before an egg's genetics: a 26-byte head ending in the description's
 * length, then the description, and separately each genetics size field.
 */
#include "formats/egg_layout.h"

#include "formats/egg_text.h"
#include "formats/little_endian.h"

namespace hatchlex {

std::string EggHead(const EggHeadFields& fields)
{
    std::string head(kEggMagic);
    head.push_back(static_cast<char>(fields.gender & 0xFF));
    head.push_back(static_cast<char>(fields.eggPicture & 0xFF));
    head.append(8, '\0');
    head.append(fields.motherName.begin(), fields.motherName.end());
    head.append(fields.fatherName.begin(), fields.fatherName.end());
    const std::string description = EggDescriptionBytes(fields.description);
    // Counts the converted bytes, not the UTF-8 given: a reader finds the genetics by this length.
    head += LittleEndian32(static_cast<std::uint32_t>(description.size()));
    head += description;
    return head;
}

std::string GeneticsSizeField(std::uint32_t size)
{
    return LittleEndian32(size);
}

}  // namespace hatchlex
