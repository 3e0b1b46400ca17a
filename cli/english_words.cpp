/*
 * Turns sizes, warnings, damage and failures into finished English text. WordsOf gives the pattern
 * for a kind, and for damage, warnings and write failures also says which values go in as %1, %2
 * and so on. Fill cuts the pattern into pieces and hands them to a callback: AppendEnglish adds
 * them to a string, while EnglishSize copies them into its own fixed array. The order of the
 * arguments passed must therefore match the numbers in the pattern.
 */
#include "cli/english_words.h"

#include <algorithm>
#include <charconv>

#include "formats/egg_layout.h"
#include "formats/quoted_path.h"
#include "formats/readable_size.h"

namespace hatchlex {
namespace {

// english with %1, %2… replaced by arguments, each piece handed to put.
template <typename Put>
void Fill(const char* english, std::initializer_list<std::string_view> arguments, const Put& put)
{
    const char* plain = english;
    for (const char* c = english; *c != '\0'; ++c) {
        const auto index = static_cast<std::size_t>(c[1] - '1');
        // A mark counts only if its digit names an argument that was passed: with two arguments,
        // %3 stays in the text as it is written. At the last character c[1] is the closing zero,
        // which fails the test, so nothing behind it is read.
        if (c[0] != '%' || c[1] < '1' || c[1] > '9' || index >= arguments.size())
            continue;
        put(std::string_view(plain, static_cast<std::size_t>(c - plain)));
        put(arguments.begin()[index]);
        // Steps onto the digit and lets the next plain piece begin after it: in "%1 of %2" that
        // piece is " of ".
        plain = ++c + 1;
    }
    put(std::string_view(plain));
}

std::string Filled(const Words& words, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    AppendEnglish(text, words, arguments);
    return text;
}

std::string KindText(const KindWords& kind, std::uint64_t value, const std::error_code& reason)
{
    switch (kind.arguments) {
        case KindArguments::None: return Filled(kind.words, {});
        // The temporary string lives until the return expression is done, by which time Filled has
        // copied it.
        case KindArguments::Number: return Filled(kind.words, {std::to_string(value)});
        case KindArguments::Size: return Filled(kind.words, {EnglishSize(value).text()});
        case KindArguments::SizeAndLimit:
            return Filled(kind.words, {EnglishSize(value).text(), std::to_string(kDescriptionLimit)});
        case KindArguments::Reason: break;
    }
    return Filled(kind.words, {reason.message()});
}

}  // namespace

void AppendEnglish(std::string& text, const Words& words, std::initializer_list<std::string_view> arguments)
{
    Fill(words.english, arguments, [&text](std::string_view part) { text += part; });
}

EnglishSize::EnglishSize(std::uint64_t bytes)
{
    const RoundedSize rounded = RoundSize(bytes);
    // 20 digits hold any 64-bit number.
    std::array<char, 20> all;
    const std::string_view allText(all.data(), std::to_chars(all.data(), all.data() + all.size(), bytes).ptr);
    std::array<char, 22> amount;
    // Two of the 22 places are kept for the point and the one decimal: 20 tenths become "2.0".
    char* end = std::to_chars(amount.data(), amount.data() + 20, rounded.tenths / 10).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + rounded.tenths % 10);
    const std::string_view amountText(amount.data(), static_cast<std::size_t>(end - amount.data()));
    const Words& words = bytes == 1 ? kOneByteWords : kSizeWords[rounded.unit];
    // A size in plain bytes puts the exact count in both places, so 10 does not become "10.0".
    Fill(words.english, {rounded.unit == RoundedSize::Bytes ? allText : amountText, allText},
         [this](std::string_view part) {
             length_ = std::copy(part.begin(), part.end(), made_.data() + length_) - made_.data();
         });
}

std::string EnglishText(const EggWarning& warning)
{
    return KindText(WordsOf(warning.kind), warning.value, {});
}

std::string EnglishText(const EggDamage& damage)
{
    return KindText(WordsOf(damage.kind), damage.value, damage.reason);
}

std::string EnglishText(const WriteFailure& failure)
{
    const FailureWords& kind = WordsOf(failure.kind);
    const std::string file = PathUtf8(failure.file);
    const std::string reason = failure.reason.message();
    switch (kind.arguments) {
        case FailureArguments::File: return Filled(kind.words, {file});
        case FailureArguments::FileAndReason: return Filled(kind.words, {file, reason});
        case FailureArguments::FileEggAndReason: return Filled(kind.words, {file, PathUtf8(failure.egg), reason});
        case FailureArguments::FileReasonAndInPlace: break;
    }
    // Only the kind that lists files already in place gets here; each of them adds its own text
    // after the failure's.
    std::string text = Filled(kind.words, {file, reason});
    for (const auto& placed : failure.inPlace)
        AppendEnglish(text, kAlreadyInPlaceWords, {PathUtf8(placed)});
    return text;
}

std::string EnglishText(const FileNotice& notice)
{
    // Both values are passed for every kind; a pattern without %2 simply drops the reason.
    return Filled(WordsOf(notice.kind), {PathUtf8(notice.file), notice.reason.message()});
}

std::string DamageText(const std::string& file, const EggDamage& damage)
{
    return file + ": " + EnglishText(damage);
}

}  // namespace hatchlex
