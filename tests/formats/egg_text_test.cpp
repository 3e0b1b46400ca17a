/*
 * Checks the conversion of UTF-8 text to the single-byte text an egg stores, the way back, and the
 * listing of characters lost on the way. The table tests put each input in the trace, so a failure
 * names its row. Expected bytes outside ASCII are escapes because they are Windows-1252 rather
 * than UTF-8.
 */
#include "formats/egg_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/ansi_text.h"

namespace hatchlex {
namespace {

// Copies the field by its full length, so zero padding stays in the string and the comparison sees
// it.
std::string Field(const std::filesystem::path& path)
{
    const auto field = EggNameField(path);
    return {field.begin(), field.end()};
}

TEST(EggNameField, TakesTheFirstFourBytesOfTheNameOnly)
{
    struct Case {
        std::string path;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/eggs/abcd.gen", "abcd"},
        {"/eggs/ab.gen", "ab.g"},
        {"/eggs/abc", std::string("abc\0", 4)},
        {"/eggs/a", std::string("a\0\0\0", 4)},
        {"relative/nested/wxyz1234.gen", "wxyz"},
        {"plain.gen", "plai"},
        {"/folder.with.dots/x.gen", "x.ge"},
        {"/eggs/", std::string(4, '\0')},
        // Windows-1252 has é and €; Ł and 🥚 become '?'.
        {"/eggs/é€Łx.gen", "\xE9\x80?x"},
        {"/eggs/🥚.gen", "?.ge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Going through u8string makes the path take the bytes as UTF-8; on Windows a plain string
        // would be read in the system's own encoding.
        EXPECT_EQ(Field(std::filesystem::path(std::u8string(c.path.begin(), c.path.end()))), c.expected);
    }
}

#ifndef _WIN32
// Only the slash separates folders here, so the name is a\bcd.gen and the backslash is its second
// byte.
TEST(EggNameField, BackslashIsPartOfANameOutsideWindows)
{
    EXPECT_EQ(Field("/eggs/a\\bcd.gen"), "a\\bc");
}
#endif

TEST(EggDescriptionBytes, UsesTheGameCodePageAndCrLfLineBreaks)
{
    struct Case {
        std::string utf8;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"Plain ASCII 123", "Plain ASCII 123"},
        {"line one\nline two", "line one\r\nline two"},
        {"kept\r\nas is", "kept\r\nas is"},
        {"lone\rbreak", "lone\r\nbreak"},
        {"\n\n", "\r\n\r\n"},
        {"café ÿ € “quoted” — ok", "caf\xE9 \xFF \x80 \x93quoted\x94 \x97 ok"},
        {"Łukasz 中 🥚", "?ukasz ? ?"},
        {"bad \xC0\x80 \xFF utf8 \xE2\x82", "bad ?? ? utf8 ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Malformed input is replaced piece by piece: C0 80 gives two question marks, FF one, and
        // the cut-off E2 82 at the end a single one.
        EXPECT_EQ(EggDescriptionBytes(c.utf8), c.expected);
    }
#ifndef _WIN32  // there the system's converter decides
    // An overlong form of "A" is one bad character, never the letter.
    EXPECT_EQ(EggDescriptionBytes("\xE0\x81\x81"), "?");
#endif
}

TEST(CharactersEggCannotHold, NamesEachCharacterStoredAsQuestionMarkOnce)
{
    struct Case {
        std::string utf8;
        std::vector<std::string> lost;
    };
    const std::vector<Case> cases = {
        {"Plain ? text\r\n", {}},
        {"Größe café € “ok”", {}},
        {"Größe ☃ 蛋 ☃ 🥚", {"☃", "蛋", "🥚"}},
        {"bad \xFF end", {"\xFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        // A question mark already in the text is not reported, and the repeated snowman is listed
        // once, at its first place.
        EXPECT_EQ(CharactersEggCannotHold(c.utf8), c.lost);
    }
}

TEST(FromAnsi, ReadsBackWhatTheGameCodePageHolds)
{
    const std::string text = "plain \xC3\xA9\xE2\x82\xAC\xE2\x80\x9C\xC3\xBF";  // é € “ ÿ
    EXPECT_EQ(FromAnsi(ToAnsi(text)), text);
#ifndef _WIN32
    // Windows-1252's holes stay the control characters Windows gives them.
    EXPECT_EQ(FromAnsi("\x81\x9D"), "\xC2\x81\xC2\x9D");
#endif
}

}  // namespace
}  // namespace hatchlex
