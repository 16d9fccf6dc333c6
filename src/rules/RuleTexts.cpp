// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleTexts.h"

#include <array>
#include <string>

namespace rules {

namespace {

const std::array<std::vector<std::string_view>, 10> kRules = {{
    {
        "Rule for Zero:",
        "Zero times any number is Zero!",
    },
    {
        "Rule for One:",
        "Simply copy down the number unchanged!",
    },
    {
        "Rule for Two:",
        "Add each digit of the multiplicand to itself. Add \"carried tens\". Write down the result.",
    },
    {
        "Rule for Three:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Double the result. If the original "
        "number is Odd, add FIVE. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the "
        "fractions. If the original number is Odd, add FIVE. Do this to the last number of the "
        "multiplicand.",
        "",
        "Last step:",
        "Take HALF the last number and reduce it by TWO. Add \"carried tens\". Write down the result.",
    },
    {
        "Rule for Four:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. If the original number is Odd, add "
        "FIVE. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original "
        "number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.",
        "",
        "Last step:",
        "Take HALF of the left-hand number, and subtract ONE. Add \"carried tens\". Write down the "
        "result.",
    },
    {
        "Rule for Five:",
        "Just LOOK at the number to see if it is Odd or Even.",
        "If the original number is even, say ZERO, but if the original number is Odd, say FIVE.",
        "Add HALF of the neighbor without the fractions. Write down the result",
        "Interestingly, there will never be \"carried tens\" in this rule.",
    },
    {
        "Rule for Six:",
        "Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number "
        "is Odd, add FIVE. Add \"carried tens\". Write down the result.",
    },
    {
        "Rule for Seven:",
        "Take each number of the multiplicand in turn.",
        "Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add "
        "FIVE. Add \"carried tens\". Write down the result.",
    },
    {
        "Rule for Eight:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Double the result. Write down the "
        "result.",
        "",
        "Middle steps:",
        "Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add "
        "\"carried tens\". Write down the result.",
        "Do this to the left-hand number as well.",
        "",
        "Last step:",
        "Take the left-hand number, and reduce it by TWO. Add \"carried tens\". Write down the result.",
    },
    {
        "Rule for Nine:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.",
        "Do this to the left-hand number as well.",
        "",
        "Last step:",
        "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result.",
    },
}};

const std::vector<std::string_view> kNoRule;

}  // namespace

const std::vector<std::string_view>& RuleLines(int digit)
{
    if (digit < 0 || digit > 9)
        return kNoRule;
    return kRules[static_cast<std::size_t>(digit)];
}

}  // namespace rules
