// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Advice.h"

#include "rules/Conversion.h"

#include <array>
#include <string_view>
#include <vector>

namespace rules {

namespace {

// One piece of an advice line: fixed text, or the slot for the current number.
struct Piece {
    bool isCurrentNumber = false;
    std::string_view text;
};

constexpr Piece fixed(std::string_view text)
{
    return Piece{false, text};
}

constexpr Piece kNumber{true, {}};

using Entry = std::vector<Piece>;

// The advice of one multiplier digit. Digits 0 and 1 have one entry for every
// kind of cell; the others have a "lastNumber" entry and one or, where the
// parity of the number matters, two entries (even, odd) per column.
struct DigitAdvice {
    Entry anyKind;
    Entry lastNumber;
    std::vector<Entry> firstNumber;
    std::vector<Entry> middleNumber;
};

// Pieces that several entries share.
constexpr Piece kSubtract = fixed("Subtract ");
constexpr Piece kFirstSubtract = fixed("First Subtract ");
constexpr Piece kAdd = fixed("Add ");
constexpr Piece kSince = fixed("Since ");
constexpr Piece kSayTheNumberSince = fixed("Say the number. Since ");
constexpr Piece kDoubleTheNumberSince = fixed("Double the number. Since ");
constexpr Piece kOddAddFiveWriteDown = fixed(" is an odd number, add Five. Write down the result.");

const std::array<DigitAdvice, 10>& adviceTable()
{
    static const std::array<DigitAdvice, 10> table = {{
        // 0
        {{fixed("Just write zero!")}, {}, {}, {}},
        // 1
        {{fixed("Just write down the number "), kNumber, fixed("!")}, {}, {}, {}},
        // 2
        {{},
         {fixed("Now you have passed the last number. Just write down any Carried Tens.")},
         {{kAdd, kNumber, fixed(" to itself. Write down the result.")}},
         {{kAdd, kNumber, fixed(" to itself. Carry Tens. Write down the result.")}}},
        // 3
        {{},
         {fixed("Now you have passed the last number. Just say HALF the last number and subtract "
                "TWO. Drop any fraction. Carry Tens. Write down the result.")},
         {{kSubtract, kNumber, fixed(" from TEN. Double the resulting number. Write down the result.")},
          {kFirstSubtract, kNumber, fixed(" from Ten. Double the resulting number. Since the original number "),
           kNumber, fixed(" is odd, add FIVE. Write down the result.")}},
         {{kSubtract, kNumber,
           fixed(" from Nine. Double the result. Add half the preceding number of the multiplicand. "
                 "Drop any fraction. Carry Tens. Write down the result.")},
          {kFirstSubtract, kNumber, fixed(" from Nine. Double the result. Since "), kNumber,
           fixed(" is an odd number, add FIVE. Add half the preceding number of the multiplicand. "
                 "Drop any fraction. Carry Tens. Write down the result.")}}},
        // 4
        {{},
         {fixed("Now you have passed the last number. Just say half the last number and subtract "
                "one. Drop any fraction. Carry Tens. Write down the result.")},
         {{kSubtract, kNumber, fixed(" from Ten. Write down the result.")},
          {kFirstSubtract, kNumber, fixed(" from Ten. Since "), kNumber, kOddAddFiveWriteDown}},
         {{kSubtract, kNumber,
           fixed(" from Nine, then add half the preceding number of the multiplicand. Drop any "
                 "fraction. Carry Tens. Write down the result.")},
          {kFirstSubtract, kNumber, fixed(" from Nine. Since "), kNumber,
           fixed(" is an odd number, add Five, then add half the preceding number of the "
                 "multiplicand. Drop any fraction. Carry Tens. Write down the result.")}}},
        // 5
        {{},
         {fixed("Now you have passed the last number. Just say half the last number. Drop any "
                "fraction. Write down the result.")},
         {{kSince, kNumber, fixed(" is an even number, write down Zero.")},
          {kSince, kNumber, fixed(" is an odd number, write down Five.")}},
         {{kSince, kNumber,
           fixed(" is an even number, say Zero, then add half the preceding number of the "
                 "multiplicand. Drop any fraction. Write down the result.")},
          {kSince, kNumber,
           fixed(" is an odd number, say Five, then add half the preceding number of the "
                 "multiplicand. Drop any fraction. Write down the result.")}}},
        // 6
        {{},
         {fixed("Now you have passed the last number. Just say HALF the last number. Drop any "
                "fraction. Carry Tens. Write down the result.")},
         {{fixed("Say the number. Write down the result.")},
          {kSayTheNumberSince, kNumber, fixed(" is an odd number, add FIVE. Write down the result.")}},
         {{fixed("Say the number. Add half the preceding number of the multiplicand. Drop any "
                 "fraction. Carry Tens. Write down the result.")},
          {kSayTheNumberSince, kNumber,
           fixed(" is an odd number, add FIVE, then add HALF the preceding number of the "
                 "multiplicand. Drop any fraction. Carry Tens. Write down the result.")}}},
        // 7
        {{},
         {fixed("Now you have passed the last number. Just say half the last number. Drop any "
                "fraction. Carry Tens. Write down the result.")},
         {{fixed("Double the number. Write down the result.")}, {kDoubleTheNumberSince, kNumber, kOddAddFiveWriteDown}},
         {{fixed("Double the number. Add half the preceding number of the multiplicand. Drop any "
                 "fraction. Carry Tens. Write down the result.")},
          {kDoubleTheNumberSince, kNumber,
           fixed(" is an odd number, add Five. Add half the preceding number of the multiplicand. "
                 "Drop any fraction. Carry Tens. Write down the result.")}}},
        // 8
        {{},
         {fixed("Now you have passed the last number. Just reduce the last number by TWO. Carry "
                "Tens. Write down the result.")},
         {{kSubtract, kNumber, fixed(" from TEN. Double the result. Write down the result.")}},
         {{kSubtract, kNumber,
           fixed(" from NINE. Double the result. Add the preceding number of the multiplicand. "
                 "Carry Tens. Write down the result.")}}},
        // 9
        {{},
         {fixed("Now you have passed the last number. Say the last number. Reduce it by ONE. Carry "
                "Tens. Write down the result.")},
         {{kSubtract, kNumber, fixed(" from TEN. Write down the result.")}},
         {{kSubtract, kNumber,
           fixed(" from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down "
                 "the result.")}}},
    }};
    return table;
}

std::string join(const Entry& entry, const std::string& currentNumber)
{
    std::string line;
    for (const Piece& piece : entry)
        line += piece.isCurrentNumber ? currentNumber : std::string(piece.text);
    return line;
}

}  // namespace

std::optional<std::string> AdviceLine(int multiplierDigit, TNumberPosition kind, const std::string& currentNumber)
{
    if (multiplierDigit < 0 || multiplierDigit > 9)
        return std::nullopt;
    const DigitAdvice& advice = adviceTable()[static_cast<std::size_t>(multiplierDigit)];
    if (!advice.anyKind.empty())
        return join(advice.anyKind, currentNumber);
    if (kind == TNumberPosition::lastNumber)
        return join(advice.lastNumber, currentNumber);
    // A one-digit product is worked like the units of a longer one: only the
    // first-step advice leads to its digit.
    const bool firstColumn = kind == TNumberPosition::firstNumber || kind == TNumberPosition::singleDigitProduct;
    const std::vector<Entry>& column = firstColumn ? advice.firstNumber : advice.middleNumber;
    if (column.size() == 1)
        return join(column.front(), currentNumber);
    const bool even = EvenNumber(StrToInt(currentNumber));
    return join(even ? column[0] : column[1], currentNumber);
}

}  // namespace rules
