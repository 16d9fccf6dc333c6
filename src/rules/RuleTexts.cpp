// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleTexts.h"

#include "rules/Translation.h"

#include <array>
#include <string>

namespace rules {

namespace {

// Keeps two sets of English rule texts and hands out the lines for one multiplier digit, by
// reference and untranslated. Both tables have ten rows whose index is the multiplier, so a row's
// position is its meaning and rows must not be reordered. The first set is the rule as shown with
// headings and blank lines; the second is the shorter card set, one sentence group per step. The
// two lookup functions share the same range check and the same empty fallback. Both tables are
// filled during static initialisation, so the functions must not be called from static
// initialisers in other source files.
const std::array<std::vector<std::string_view>, 10> kRules = {{
    {
        ZK_TRANSLATABLE("rules", "Rule for Zero:"),
        ZK_TRANSLATABLE("rules", "Zero times any number is Zero!"),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for One:"),
        ZK_TRANSLATABLE("rules", "Simply copy down the number unchanged!"),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Two:"),
        ZK_TRANSLATABLE("rules",
                        "Add each digit of the multiplicand to itself. Add \"carried tens\". Write down the result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Three:"),
        ZK_TRANSLATABLE("rules", "First step:"),
        ZK_TRANSLATABLE("rules",
                        "Subtract the first number of the multiplicand from TEN. Double the result. If the original "
                        "number is Odd, add FIVE. Write down the result."),
        "",
        ZK_TRANSLATABLE("rules", "Middle steps:"),
        ZK_TRANSLATABLE("rules",
                        "Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the "
                        "fractions. If the original number is Odd, add FIVE. Do this to the last number of the "
                        "multiplicand."),
        "",
        ZK_TRANSLATABLE("rules", "Last step:"),
        ZK_TRANSLATABLE("rules",
                        "Take HALF the last number and reduce it by TWO. Add \"carried tens\". Write down the result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Four:"),
        ZK_TRANSLATABLE("rules", "First step:"),
        ZK_TRANSLATABLE("rules",
                        "Subtract the first number of the multiplicand from TEN. If the original number is Odd, add "
                        "FIVE. Write down the result."),
        "",
        ZK_TRANSLATABLE("rules", "Middle steps:"),
        ZK_TRANSLATABLE(
            "rules",
            "Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original "
            "number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result."),
        "",
        ZK_TRANSLATABLE("rules", "Last step:"),
        ZK_TRANSLATABLE("rules",
                        "Take HALF of the left-hand number, and subtract ONE. Add \"carried tens\". Write down the "
                        "result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Five:"),
        ZK_TRANSLATABLE("rules", "Just LOOK at the number to see if it is Odd or Even."),
        ZK_TRANSLATABLE("rules",
                        "If the original number is even, say ZERO, but if the original number is Odd, say FIVE."),
        ZK_TRANSLATABLE("rules", "Add HALF of the neighbor without the fractions. Write down the result"),
        ZK_TRANSLATABLE("rules", "Interestingly, there will never be \"carried tens\" in this rule."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Six:"),
        ZK_TRANSLATABLE("rules",
                        "Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number "
                        "is Odd, add FIVE. Add \"carried tens\". Write down the result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Seven:"),
        ZK_TRANSLATABLE("rules", "Take each number of the multiplicand in turn."),
        ZK_TRANSLATABLE("rules",
                        "Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add "
                        "FIVE. Add \"carried tens\". Write down the result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Eight:"),
        ZK_TRANSLATABLE("rules", "First step:"),
        ZK_TRANSLATABLE("rules",
                        "Subtract the first number of the multiplicand from TEN. Double the result. Write down the "
                        "result."),
        "",
        ZK_TRANSLATABLE("rules", "Middle steps:"),
        ZK_TRANSLATABLE("rules",
                        "Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add "
                        "\"carried tens\". Write down the result."),
        ZK_TRANSLATABLE("rules", "Do this to the left-hand number as well."),
        "",
        ZK_TRANSLATABLE("rules", "Last step:"),
        ZK_TRANSLATABLE(
            "rules", "Take the left-hand number, and reduce it by TWO. Add \"carried tens\". Write down the result."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Nine:"),
        ZK_TRANSLATABLE("rules", "First step:"),
        ZK_TRANSLATABLE("rules", "Subtract the first number of the multiplicand from TEN. Write down the result."),
        "",
        ZK_TRANSLATABLE("rules", "Middle steps:"),
        ZK_TRANSLATABLE("rules", "Subtract each number from NINE. Add the WHOLE neighbor. Write down the result."),
        ZK_TRANSLATABLE("rules", "Do this to the left-hand number as well."),
        "",
        ZK_TRANSLATABLE("rules", "Last step:"),
        ZK_TRANSLATABLE("rules",
                        "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result."),
    },
}};

// The cards say every step the way the steps are worked: a digit's
// neighbor is the digit on its right, and each step writes the last digit of
// its result and carries its tens to the next step on the left.
const std::array<std::vector<std::string_view>, 10> kCards = {{
    {
        ZK_TRANSLATABLE("rules", "Rule for Zero:"),
        ZK_TRANSLATABLE("rules", "Zero times any number is zero: the product is 0."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for One:"),
        ZK_TRANSLATABLE("rules", "Copy each digit of the multiplicand, from the right. There are no carried tens."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Two:"),
        ZK_TRANSLATABLE("rules", "Each step, from the right: double the digit and add the carried tens."),
        ZK_TRANSLATABLE("rules", "Last step: write the carried tens."),
        ZK_TRANSLATABLE("rules", "Write the last digit of each result and carry its tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Three:"),
        ZK_TRANSLATABLE("rules", "First step: subtract the digit from ten and double. If the digit is odd, add five."),
        ZK_TRANSLATABLE("rules",
                        "Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add "
                        "half of the neighbor, dropping the fraction. Add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "Last step: take half of the neighbor, dropping the fraction, subtract two and add the "
                        "carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Four:"),
        ZK_TRANSLATABLE("rules", "First step: subtract the digit from ten. If the digit is odd, add five."),
        ZK_TRANSLATABLE("rules",
                        "Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the "
                        "neighbor, dropping the fraction. Add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "Last step: take half of the neighbor, dropping the fraction, subtract one and add the "
                        "carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Five:"),
        ZK_TRANSLATABLE("rules",
                        "Each step, from the right: start with five if the digit is odd, with zero if it is even. "
                        "Add half of the neighbor, dropping the fraction."),
        ZK_TRANSLATABLE("rules", "Last step: write half of the neighbor, dropping the fraction."),
        ZK_TRANSLATABLE("rules", "The neighbor is the digit on the right. There are never carried tens."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Six:"),
        ZK_TRANSLATABLE("rules",
                        "Each step, from the right: take the digit. If it is odd, add five. Add half of the "
                        "neighbor, dropping the fraction. Add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "Last step: take half of the neighbor, dropping the fraction, and add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Seven:"),
        ZK_TRANSLATABLE("rules",
                        "Each step, from the right: double the digit. If it is odd, add five. Add half of the "
                        "neighbor, dropping the fraction. Add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "Last step: take half of the neighbor, dropping the fraction, and add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Eight:"),
        ZK_TRANSLATABLE("rules", "First step: subtract the digit from ten and double."),
        ZK_TRANSLATABLE("rules",
                        "Middle steps: subtract the digit from nine and double. Add the whole neighbor and the "
                        "carried tens."),
        ZK_TRANSLATABLE("rules", "Last step: take the neighbor, subtract two and add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
    {
        ZK_TRANSLATABLE("rules", "Rule for Nine:"),
        ZK_TRANSLATABLE("rules", "First step: subtract the digit from ten."),
        ZK_TRANSLATABLE("rules",
                        "Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens."),
        ZK_TRANSLATABLE("rules", "Last step: take the neighbor, subtract one and add the carried tens."),
        ZK_TRANSLATABLE("rules",
                        "The neighbor is the digit on the right. Write the last digit of each result and carry its "
                        "tens to the next step."),
    },
}};

// Shared answer of both lookup functions for a digit without a rule. It has to live outside them:
// they return references, and a reference to a local empty vector would dangle. A caller that
// loops over the lines simply does nothing, so no separate error case is needed.
const std::vector<std::string_view> kNoRule;

}  // namespace

// Returns a reference to a table row, not a copy, so it stays valid for the whole run and must not
// be changed. The rows differ in length: two lines for 0, ten for 8 and 9. Callers should take the
// size from the vector and not expect a heading or a last step at a fixed index. The empty entries
// in the rows for 3, 4, 8 and 9 separate the first, middle and last steps, so dropping them while
// looping would run the blocks together.
const std::vector<std::string_view>& ruleLines(int digit)
{
    // Checked before the cast, because a negative digit would become a very large index, and
    // std::array does not check the index given to its [] operator. The value 10 is refused too:
    // the last row is 9.
    if (digit < 0 || digit > 9)
        return kNoRule;
    // Digit 8 gives the lines for eight. Worked on 34: first step (10 - 4) x 2 = 12, write 2 and
    // carry 1; middle step (9 - 3) x 2 + 4 + 1 = 17, write 7 and carry 1; last step 3 - 2 + 1 = 2.
    // That reads 272. The same rule is also held as numbers in the formula table of Steps.cpp and
    // as sentences in Advice.cpp, so a changed rule has to be changed in all of them.
    return kRules[static_cast<std::size_t>(digit)];
}

}  // namespace rules

namespace rules {

// Works as ruleLines does, on the card table. The card rows hold no empty entries, so any spacing
// between lines is up to the caller. Their first line is the same title text as in the other
// table, which lets one translation serve both; a title edited in one table needs the same edit in
// the other.
const std::vector<std::string_view>& ruleCardLines(int digit)
{
    // Kept equal to the check in ruleLines, so that a digit has either both a written rule and a
    // card or neither of them.
    if (digit < 0 || digit > 9)
        return kNoRule;
    // Digit 9 gives the card for nine. Worked on 34: 10 - 4 = 6, write 6; 9 - 3 + 4 = 10, write 0
    // and carry 1; then the neighbor 3 - 1 + 1 = 3. That reads 306. The card has to name the
    // neighbor and the carrying, because the pupil has no other text at hand.
    return kCards[static_cast<std::size_t>(digit)];
}

}  // namespace rules
