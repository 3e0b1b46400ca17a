// What happens at once: two unpacks into one folder, an egg replaced
// between being shown and being unpacked.
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "formats/egg_unpacking.h"
#include "formats/sha256.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

std::string Hex(const Sha256Digest& digest)
{
    std::string text;
    for (const std::uint8_t byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

std::string DigestOf(const std::string& bytes, std::size_t step)
{
    Sha256 digest;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        digest.Add(std::as_bytes(std::span(bytes.data() + at, std::min(step, bytes.size() - at))));
    return Hex(digest.Finish());
}

// FIPS 180-4's examples, added whole and in uneven steps.
TEST(Sha256, GivesTheStandardsDigests)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, digest] : cases) {
        for (const std::size_t step : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{1000}})
            EXPECT_EQ(DigestOf(bytes, step), digest) << bytes.size() << " bytes in steps of " << step;
    }
}

class UnpackRacesTest : public testing::ScratchFolder {};

// Two unpacks with replace, of different eggs, into one folder at once,
// round after round: each ends Unpacked or finds the other UnderWay, and the
// folder holds one egg's genetics whole, with no marker and nothing
// unfinished. One of the eggs has no father, which the other's must not outlive.
TEST_F(UnpackRacesTest, TwoUnpacksIntoOneFolderNeverMix)
{
    const std::array<std::filesystem::path, 2> eggs = {Path("pair.egg"), Path("alone.egg")};
    Created({eggs[0], 0, 0, Make("a.gen", "dna2pair mother"), Make("b.gen", "dna2pair father")});
    Created({eggs[1], 0, 0, Make("c.gen", "dna2lone mother")});
    const std::array<std::string, 2> ends = {"dna2pair mother+dna2pair father", "dna2lone mother+"};
    const auto folder = Path("out");
    std::filesystem::create_directory(folder);
    std::set<std::string> seen;
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        std::array<std::string, 2> outcomes;
        std::atomic<int> ready = 0;
        const auto unpack = [&](int which) {
            ++ready;
            while (ready < 2) {
            }
            try {
                const auto outcome = UnpackEggFile(eggs[which], folder, true).outcome;
                outcomes[which] = outcome == UnpackOutcome::Unpacked   ? "unpacked"
                                  : outcome == UnpackOutcome::UnderWay ? "under way"
                                                                       : "other";
            } catch (const EggWriteError& error) {
                outcomes[which] = error.what();
            }
        };
        std::thread first(unpack, 0);
        std::thread second(unpack, 1);
        first.join();
        second.join();
        const std::string end = Read(folder / kUnpackedMotherName) + "+" + Read(folder / kUnpackedFatherName);
        std::size_t entries = std::distance(std::filesystem::directory_iterator(folder), {});
        ASSERT_TRUE(end == ends[0] || end == ends[1]) << "round " << round << ": " << end;
        ASSERT_EQ(entries, end == ends[0] ? 2u : 1u) << "round " << round;
        for (int which = 0; which < 2; ++which) {
            ASSERT_TRUE(outcomes[which] == "unpacked" || outcomes[which] == "under way")
                << "round " << round << ": " << outcomes[which];
            // The one that found the other under way wrote nothing.
            if (outcomes[which] == "under way") {
                ASSERT_EQ(end, ends[1 - which]) << "round " << round;
            }
        }
        seen.insert(outcomes[0] + ", " + outcomes[1]);
    }
    // Both ends come about: a lone test of either is no race.
    EXPECT_GE(seen.size(), 2u) << *seen.begin();
}

class ShownEggTest : public testing::ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        egg_ = Path("shown.egg");
        Created({egg_, 0, 0, Make("mom.gen", "dna2mother"), Make("dad.gen", "dna2father")});
        shown_ = ReadEggToShow(egg_);
        out_ = Path("out");
        std::filesystem::create_directory(out_);
    }

    // The egg with other genetics of the same sizes, in place of the one shown.
    void Replace() const { Created({egg_, 0, 0, Make("mom.gen", "dna2MOTHER"), Make("dad.gen", "dna2father")}); }

    std::filesystem::path egg_;
    std::filesystem::path out_;
    ShownEgg shown_;
};

TEST_F(ShownEggTest, GeneticsOtherThanThoseShownAreNeverWritten)
{
    Replace();
    EXPECT_EQ(ReadEggToShow(egg_).contents, shown_.contents);
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, {}, {}, &shown_), UnpackOutcome::Changed);
    EXPECT_TRUE(std::filesystem::is_empty(out_));

    const ShownEgg again = ReadEggToShow(egg_);
    EXPECT_NE(again.genetics, shown_.genetics);
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, {}, {}, &again), UnpackOutcome::Unpacked);
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2MOTHER");
}

// Changed while the unpack writes, after it has read the egg's head: what
// it writes is what it digests, and that is not what was shown. On Windows
// the egg is held unshared while it is read, so it cannot change meanwhile.
#ifndef _WIN32
TEST_F(ShownEggTest, GeneticsThatChangeWhileTheyAreWrittenNeverTakeTheirNames)
{
    // Changed in place, as the unpack holds the file open.
    const UnpackFault replaceMeanwhile = [this](const UnpackStep& step) {
        if (step.kind == UnpackStep::Kind::Write && step.name == std::string(kUnpackedMotherName)) {
            std::fstream egg(egg_, std::ios::in | std::ios::out | std::ios::binary);
            egg.seekp(static_cast<std::streamoff>(shown_.contents.mother.offset));
            egg << "dna2MOTHER";
        }
        return std::error_code();
    };
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, {}, {}, &shown_, replaceMeanwhile), UnpackOutcome::Changed);
    EXPECT_TRUE(std::filesystem::is_empty(out_));
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
}
#endif

}  // namespace
}  // namespace hatchlex
