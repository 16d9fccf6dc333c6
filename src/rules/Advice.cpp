// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Advice.h"

#include "rules/Conversion.h"
#include "rules/Translation.h"

#include <array>
#include <string_view>
#include <vector>

namespace rules {

namespace {

// The advice of one multiplier digit, as patterns in which %1 stands for
// the multiplicand digit above the cell. Digits 0 and 1 have one pattern for
// every kind of cell; the others have a "lastNumber" pattern and one or, where
// the parity of the number matters, two patterns (even, odd) per column.
struct DigitAdvice {
    // Filled just for the multipliers 0 and 1. Once it holds text, adviceLine returns it and reads
    // none of the fields below, so those rows can leave them empty.
    std::string_view anyKind;
    // A single pattern is enough for the position left of the multiplicand: no digit stands above
    // it, so there is no parity to choose by. The last-step texts of 2 to 9 therefore contain no
    // %1.
    std::string_view lastNumber;
    // The number of entries decides how adviceLine reads this: one entry serves every digit, two
    // are taken as even at index 0 and odd at index 1. The rows for 3 to 7 need two because their
    // rule adds five for an odd number; 2, 8 and 9 need one. An empty list is allowed only beside
    // a filled anyKind.
    std::vector<std::string_view> firstNumber;
    // Same layout as firstNumber. The texts differ because a middle step also has a digit on its
    // right and, under most rules, carried tens: the rule for 9 goes from TEN to NINE here and
    // adds the preceding number.
    std::vector<std::string_view> middleNumber;
};

// The row index is the multiplier digit itself, so rows must stay in the order 0 to 9. The
// patterns are views of string literals, which live as long as the program; a view of a temporary
// string put in here would dangle.
const std::array<DigitAdvice, 10>& adviceTable()
{
    // Being static, the table and its vectors are built once, on the first call, and adviceLine
    // can keep references into it. The doubled braces open the std::array and the plain array
    // inside it.
    static const std::array<DigitAdvice, 10> table = {{
        // 0
        {ZK_TRANSLATABLE("rules", "Just write zero!"), {}, {}, {}},
        // 1
        {ZK_TRANSLATABLE("rules", "Just write down the number %1!"), {}, {}, {}},
        // 2
        {{},
         ZK_TRANSLATABLE("rules", "Now you have passed the last number. Just write down any Carried Tens."),
         {ZK_TRANSLATABLE("rules", "Add %1 to itself. Write down the result.")},
         {ZK_TRANSLATABLE("rules", "Add %1 to itself. Carry Tens. Write down the result.")}},
        // 3
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop "
                         "any fraction. Carry Tens. Write down the result."),
         {ZK_TRANSLATABLE("rules", "Subtract %1 from TEN. Double the resulting number. Write down the result."),
          ZK_TRANSLATABLE("rules",
                          "First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is "
                          "odd, add FIVE. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Subtract %1 from Nine. Double the result. Add half the preceding number of the "
                          "multiplicand. Drop any fraction. Carry Tens. Write down the result."),
          ZK_TRANSLATABLE(
              "rules",
              "First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the "
              "preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.")}},
        // 4
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just say half the last number and subtract one. Drop "
                         "any fraction. Carry Tens. Write down the result."),
         {ZK_TRANSLATABLE("rules", "Subtract %1 from Ten. Write down the result."),
          ZK_TRANSLATABLE("rules",
                          "First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any "
                          "fraction. Carry Tens. Write down the result."),
          ZK_TRANSLATABLE(
              "rules",
              "First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of "
              "the multiplicand. Drop any fraction. Carry Tens. Write down the result.")}},
        // 5
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just say half the last number. Drop any fraction. Write "
                         "down the result."),
         {ZK_TRANSLATABLE("rules", "Since %1 is an even number, write down Zero."),
          ZK_TRANSLATABLE("rules", "Since %1 is an odd number, write down Five.")},
         {ZK_TRANSLATABLE("rules",
                          "Since %1 is an even number, say Zero, then add half the preceding number of the "
                          "multiplicand. Drop any fraction. Write down the result."),
          ZK_TRANSLATABLE("rules",
                          "Since %1 is an odd number, say Five, then add half the preceding number of the "
                          "multiplicand. Drop any fraction. Write down the result.")}},
        // 6
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry "
                         "Tens. Write down the result."),
         {ZK_TRANSLATABLE("rules", "Say the number. Write down the result."),
          ZK_TRANSLATABLE("rules", "Say the number. Since %1 is an odd number, add FIVE. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry "
                          "Tens. Write down the result."),
          ZK_TRANSLATABLE("rules",
                          "Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of "
                          "the multiplicand. Drop any fraction. Carry Tens. Write down the result.")}},
        // 7
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just say half the last number. Drop any fraction. Carry "
                         "Tens. Write down the result."),
         {ZK_TRANSLATABLE("rules", "Double the number. Write down the result."),
          ZK_TRANSLATABLE("rules", "Double the number. Since %1 is an odd number, add Five. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Double the number. Add half the preceding number of the multiplicand. Drop any fraction. "
                          "Carry Tens. Write down the result."),
          ZK_TRANSLATABLE("rules",
                          "Double the number. Since %1 is an odd number, add Five. Add half the preceding number of "
                          "the multiplicand. Drop any fraction. Carry Tens. Write down the result.")}},
        // 8
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write "
                         "down the result."),
         {ZK_TRANSLATABLE("rules", "Subtract %1 from TEN. Double the result. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. "
                          "Carry Tens. Write down the result.")}},
        // 9
        {{},
         ZK_TRANSLATABLE("rules",
                         "Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. "
                         "Write down the result."),
         {ZK_TRANSLATABLE("rules", "Subtract %1 from TEN. Write down the result.")},
         {ZK_TRANSLATABLE("rules",
                          "Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down "
                          "the result.")}},
    }};
    return table;
}

// Looks the pattern up in the pupil's language first and puts the number in afterwards. The other
// order would look up a sentence that already holds a digit, such as "Subtract 7 from TEN.", and
// that is not one of the marked texts.
std::string filled(std::string_view pattern, const std::string& currentNumber)
{
    // The rules:: qualifier is needed: an unqualified name would be found first in this unnamed
    // namespace and lead back to this very function.
    return rules::filled(translated("rules", pattern), {currentNumber});
}

}  // namespace

// Narrows the choice in stages: multiplier row, then a text for every kind, then the last step,
// then the column, and parity at the end. The number text is converted in that final stage alone,
// so the earlier returns work with text that is not a number.
std::optional<std::string> adviceLine(int multiplierDigit, TNumberPosition kind, const std::string& currentNumber)
{
    // Must precede the cast below, which would turn a negative digit into a huge index.
    if (multiplierDigit < 0 || multiplierDigit > 9)
        return std::nullopt;
    const DigitAdvice& advice = adviceTable()[static_cast<std::size_t>(multiplierDigit)];
    // For 0 and 1 the kind of the cell plays no part: with multiplier 1 and "7" above, the first
    // and the middle cells both say to write down the number 7.
    if (!advice.anyKind.empty())
        return filled(advice.anyKind, currentNumber);
    // Handled before the columns, as this step has a text of its own; falling through would give
    // it the middle-step advice.
    if (kind == TNumberPosition::lastNumber)
        return filled(advice.lastNumber, currentNumber);
    // A one-digit product is worked like the units of a longer one: only the
    // first-step advice leads to its digit.
    const bool firstColumn = kind == TNumberPosition::firstNumber || kind == TNumberPosition::singleDigitProduct;
    // Example: 3 x 2 = 6 has a one-digit product, so its cell takes the first-step text "Add 3 to
    // itself. Write down the result." with no word about tens.
    const std::vector<std::string_view>& column = firstColumn ? advice.firstNumber : advice.middleNumber;
    // Returning here spares the rules for 2, 8 and 9 the conversion, and leaves only two-entry
    // columns for the indexing below.
    if (column.size() == 1)
        return filled(column.front(), currentNumber);
    // Multiplier 3, a middle cell and "7" above: 7 is not even, so entry 1 is used, the one that
    // adds FIVE. EvenNumber knows the single digits only, so the text should hold one digit.
    const bool even = EvenNumber(strToInt(currentNumber));
    return filled(even ? column[0] : column[1], currentNumber);
}

}  // namespace rules
