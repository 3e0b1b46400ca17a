#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formats/file_kind.h"

// Files given to the program together, dropped on it or handed over by the
// system: which goes where, and what is said of each one that cannot be
// used. The window and the web page both follow this rule.
namespace hatchlex {

// How the files came: dropped on the window or the page, or opened with the
// program by the system (its command line, "Open with", a double-click).
enum class GivenHow { Dropped, Opened };

// Where a drop fell: on the mother's field, the father's, or elsewhere.
enum class DropZone { Mother, Father, Neither };

struct GivenFile {
    std::filesystem::path name;    // or the file's whole path: only its name counts
    bool nameIsText = true;        // false where the system's name is no UTF-8 text
    bool isFolder = false;         // handed over as a folder (a browser says so; a file manager's drop does not)
    std::optional<FileKind> kind;  // by its first bytes, where ReadsFirstBytes asked for them
};

// Whether the rule looks into a file: a dropped one only when its name ends
// in ".gen" (the rest are told by their names), an opened one always.
bool ReadsFirstBytes(GivenHow how, const GivenFile& file);

// What becomes of a given file. Those marked "said" are each told of,
// naming the file; the others go somewhere or are covered by the notice.
#define HATCHLEX_GIVEN_FATES(FATE)                                                                \
    FATE(Mother)                                                                                  \
    FATE(Father)                                                                                  \
    FATE(Viewer)         /* an egg, or a damaged one named .egg: its viewer says what is wrong */ \
    FATE(Folder)         /* said: it is a folder */                                               \
    FATE(NameNotText)    /* said: its name is no text to show or use */                           \
    FATE(NotGenName)     /* said: dropped, and named neither .gen nor .egg */                     \
    FATE(NotGenetics)    /* said: named .gen, but does not start with "dna2" */                   \
    FATE(CannotOpen)     /* said: opened, and cannot be read, with the system's reason */         \
    FATE(Neither)        /* said: opened, and neither an egg nor genetics */                      \
    FATE(Skipped)        /* dropped, named .gen, and cannot be read: nothing is said */           \
    FATE(Unused)         /* genetics past the first two: the notice names the two used */         \
    FATE(AwayFromFields) /* the one genetics file of a drop away from the fields: the notice */
#define HATCHLEX_ENUMERATOR(name) name,
enum class GivenFate { HATCHLEX_GIVEN_FATES(HATCHLEX_ENUMERATOR) };
#undef HATCHLEX_ENUMERATOR

// Said once of the files together, after what is said of each.
#define HATCHLEX_GIVEN_NOTICES(NOTICE) \
    NOTICE(None)                       \
    NOTICE(TooManyDropped)             \
    NOTICE(TooManyOpened)              \
    NOTICE(AwayFromFields)
#define HATCHLEX_ENUMERATOR(name) name,
enum class GivenNotice { HATCHLEX_GIVEN_NOTICES(HATCHLEX_ENUMERATOR) };
#undef HATCHLEX_ENUMERATOR

// Their names, as the web page knows them.
#define HATCHLEX_NAME(name) #name,
inline constexpr std::string_view kGivenFateNames[] = {HATCHLEX_GIVEN_FATES(HATCHLEX_NAME)};
inline constexpr std::string_view kGivenNoticeNames[] = {HATCHLEX_GIVEN_NOTICES(HATCHLEX_NAME)};
#undef HATCHLEX_NAME

struct GivenPlan {
    std::vector<GivenFate> fates;  // one for each file, in the order given
    GivenNotice notice = GivenNotice::None;
};

// Genetics go into the fields: two or more, the first two to mother and
// father wherever they fall (of more, the notice names those two); one,
// dropped, into the field of its zone, or nowhere with the notice away from
// the fields; opened, into the mother's. Each egg goes into a viewer.
GivenPlan PlanGivenFiles(std::span<const GivenFile> files, GivenHow how, DropZone zone);

}  // namespace hatchlex
