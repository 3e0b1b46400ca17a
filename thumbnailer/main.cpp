// Draws an egg file as its egg picture for file managers (a freedesktop
// thumbnailer: hatchlex-thumbnailer -s SIZE EGG PNG).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cli/utf8_text.h"
#include "formats/process_signals.h"
#include "thumbnailer/thumbnail_file.h"

namespace {

// Reads the command line, then has WriteEggThumbnail draw the egg into the PNG. Help and version
// answer at once, even after other valid arguments. The exit status is 0 for success, 1 for a
// failed write or drawing and 2 for wrong usage.
constexpr const char* kUsage =
    "Usage: hatchlex-thumbnailer [-s SIZE] EGG PNG\n"
    "Draws a Vivlings 2 egg file as its egg picture, for file managers: at most SIZE\n"
    "pixels (1 to 1024; 128 when not given) on its longer side, as a PNG.\n";

int UsageError(const char* text)
{
    std::fprintf(stderr, "hatchlex-thumbnailer: %s\n%s", text, kUsage);
    return 2;
}

// An answer that could not be written is a failure.
int Answered(const char* text)
{
    // Cleared so that the message below does not report an older error.
    errno = 0;
    // fputs may only fill the buffer; a full disk can first show when it is flushed.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "hatchlex-thumbnailer: Unable to write the output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    hatchlex::IgnoreFileSizeSignal();
    long size = 128;
    const char* files[2] = {};
    int fileCount = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help")
            return Answered(kUsage);
        if (argument == "--version")
            return Answered("hatchlex-thumbnailer " HATCHLEX_VERSION "\n");
        if (argument == "-s" || argument == "--size") {
            // Steps on to the value, so the loop does not take it for a file.
            if (++i == argc)
                return UsageError("-s needs a size");
            char* end = nullptr;
            size = std::strtol(argv[i], &end, 10);
            // Refuses text without digits and text after them, as in "12px". A number too large
            // for long comes back as LONG_MAX and fails the next test.
            if (end == argv[i] || *end != '\0' || size < 1)
                return UsageError("the size must be a whole number of pixels, at least 1");
            if (size > hatchlex::kLargestThumbnail)
                return UsageError("the size is larger than 1024 pixels, the largest a file manager asks for");
        } else if (fileCount < 2) {
            // Whatever is not a known option counts as a file, so options may also follow the
            // names.
            files[fileCount++] = argv[i];
        } else {
            return UsageError("give one egg and one PNG to write");
        }
    }
    if (fileCount != 2)
        return UsageError("give one egg and one PNG to write");
    if (const auto failure = hatchlex::WriteEggThumbnail(files[0], static_cast<int>(size), files[1])) {
        // It names files, whose names may hold anything: escaped as hatchlex-egg escapes them.
        std::fprintf(stderr, "hatchlex-thumbnailer: %s\n", hatchlex::TerminalText(*failure).c_str());
        return 1;
    }
    return 0;
}
