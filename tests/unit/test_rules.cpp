// SPDX-License-Identifier: GPL-3.0-or-later
// Carried tens, rule texts and step advice.
#include "../support/Multiplicands.h"
#include "rules/Advice.h"
#include "rules/CarriedTens.h"
#include "rules/HandlerError.h"
#include "rules/RuleTexts.h"
#include "rules/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rules;

namespace {

// Checks the digit-by-digit multiplication rules for the multipliers 0 to 9: the number each step
// yields, the tens it carries, the rule texts, the advice sentence for a step and the translation
// of those texts. One test walks whole products from the units leftwards, feeding the tens of each
// value into the next step; the text tests compare against fixed tables, so a changed wording must
// be changed here too. The translator is shared state: the English sentences expected here hold
// only while none is installed, and the last test, which installs one, removes it again.
constexpr auto F = TNumberPosition::firstNumber;
constexpr auto M = TNumberPosition::middleNumber;
constexpr auto L = TNumberPosition::lastNumber;
constexpr auto S = TNumberPosition::singleDigitProduct;

}  // namespace

TEST(CarriedTens, TensShownForAValueOfTwoDigits)
{
    // Pairs of a rule value and the text of its tens. 9 and 10 mark the border: a single digit
    // gives an empty text, not "0".
    const std::vector<std::pair<int, std::string>> cases
        = {{0, ""}, {9, ""}, {10, "1"}, {14, "1"}, {23, "2"}, {29, "2"}};
    for (const auto& [value, tens] : cases)
        EXPECT_EQ(carriedTensText(value), tens) << value;
    // Only 0, 1 and 5 carry no tens. The product test and the one-digit check further down list
    // the other seven multipliers by hand, so the three places must agree.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(hasCarriedTens(d), d != 0 && d != 1 && d != 5) << d;
}

TEST(CarriedTens, NoValueForTheLastStepOrAOneDigitProduct)
{
    for (int d = 0; d <= 9; ++d) {
        // Digit, neighbor and carry are all nonzero here, so the 0 comes from the kind of step and
        // not from empty input.
        EXPECT_EQ(ComputeRuleValue(d, L, 5, 5, 2), 0);
        EXPECT_EQ(ComputeRuleValue(d, S, 5, 5, 2), 0);
    }
}

// For every multiplicand of one to four digits (leading zeros included) and
// every multiplier with carried tens, the units of each rule value are the
// product digit when the tens of the value to the right are carried in.
TEST(CarriedTens, RuleValuesSpellEveryProduct)
{
    support::forEveryMultiplicand([](const std::string& multiplicand) {
        const int shown = static_cast<int>(multiplicand.size());
        int digits[5] = {0, 0, 0, 0, 0};  // [1] is the units
        // Turns the text round so that the index counts from the right: for "0047", digits[1] is
        // 7, digits[2] is 4 and the two leading zeros land in digits[3] and digits[4].
        for (int n = 1; n <= shown; ++n)
            digits[n] = multiplicand[static_cast<std::size_t>(shown - n)] - '0';
        const int value = std::stoi(multiplicand);
        for (int d : {2, 3, 4, 6, 7, 8, 9}) {
            const int answer = value * d;
            const int length = ProductLength(answer);
            int carry = 0;
            // Stops before the leading digit, which belongs to the last step and has no rule
            // value. The longest product, 9999 x 9 = 89991, has five digits, so k ends at 4 and
            // stays inside the array.
            for (int k = 1; k < length; ++k) {
                const TNumberPosition kind = ClassifyPosition(length, k, shown);
                // The units have no digit to their right, so their neighbor is passed as 0.
                const int v = ComputeRuleValue(d, kind, digits[k], k > 1 ? digits[k - 1] : 0, carry);
                ASSERT_GE(v, 0);
                // A value of at most 29 keeps the carry to 0, 1 or 2. A failed assertion leaves
                // only this lambda call, not the whole test.
                ASSERT_LE(v, 29);
                ASSERT_EQ('0' + v % 10, ExpectedDigit(answer, k)) << multiplicand << " x " << d << " k=" << k;
                // Must follow the checks: the tens of this value are an input of the next step to
                // the left.
                carry = v / 10;
            }
        }
    });
}

TEST(RuleTexts, EntriesAsWritten)
{
    // Number of lines for each digit, heading and empty lines included.
    const std::vector<std::size_t> counts = {2, 2, 2, 9, 9, 5, 2, 3, 10, 10};
    const char* const names[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    for (int d = 0; d <= 9; ++d) {
        const auto& lines = ruleLines(d);
        // Stops the test on a wrong count, because the fixed indexes below, up to ruleLines(8)[9],
        // rely on these sizes.
        ASSERT_EQ(lines.size(), counts[static_cast<std::size_t>(d)]) << d;
        EXPECT_EQ(lines[0], "Rule for " + std::string(names[d]) + ":");
        for (std::string_view line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos);
            // Printable ASCII only. Bytes above 127 fail whether char is signed (they are
            // negative) or unsigned (they are not below 127).
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 32 && c < 127; }));
        }
    }
    // Gives the positions of the empty lines counted from 1, so {4, 7} stands for the indexes 3
    // and 6.
    auto empties = [](int d) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < ruleLines(d).size(); ++i) {
            if (ruleLines(d)[i].empty())
                at.push_back(i + 1);
        }
        return at;
    };
    EXPECT_EQ(empties(3), (std::vector<std::size_t>{4, 7}));
    EXPECT_EQ(empties(4), (std::vector<std::size_t>{4, 7}));
    EXPECT_EQ(empties(8), (std::vector<std::size_t>{4, 8}));
    EXPECT_EQ(empties(9), (std::vector<std::size_t>{4, 8}));
    for (int d : {0, 1, 2, 5, 6, 7})
        EXPECT_TRUE(empties(d).empty()) << d;
    // From here on the indexes count from 0 again.
    EXPECT_EQ(ruleLines(5)[3], "Add HALF of the neighbor without the fractions. Write down the result");
    EXPECT_EQ(ruleLines(0)[1], "Zero times any number is Zero!");
    // The texts for 8 and 9 spell this differently, with and without the hyphen, and each spelling
    // is pinned.
    EXPECT_NE(ruleLines(8)[9].find("left-hand"), std::string_view::npos);
    EXPECT_NE(ruleLines(9)[9].find("left hand"), std::string_view::npos);
    EXPECT_NE(ruleLines(4)[5].find("Add carried tens."), std::string_view::npos);
}

TEST(RuleTexts, QuotesStandOnlyAroundCarriedTens)
{
    // (digit, line) of every entry holding a quote.
    const std::vector<std::pair<int, int>> quoted
        = {{2, 2}, {3, 9}, {4, 9}, {5, 5}, {6, 2}, {7, 3}, {8, 6}, {8, 10}, {9, 10}};
    // Filled by digit and then by line, so the expected list must stand in the same order for the
    // vectors to be equal.
    std::vector<std::pair<int, int>> found;
    for (int d = 0; d <= 9; ++d) {
        for (std::size_t i = 0; i < ruleLines(d).size(); ++i) {
            const std::string_view line = ruleLines(d)[i];
            if (line.find('"') == std::string_view::npos)
                continue;
            found.emplace_back(d, static_cast<int>(i) + 1);
            // Exactly two quotes, together with the phrase found below, means that nothing else on
            // the line is quoted.
            EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 2);
            EXPECT_NE(line.find("\"carried tens\""), std::string_view::npos);
        }
    }
    EXPECT_EQ(found, quoted);
}

TEST(Advice, LinesAsWritten)
{
    struct Case {
        int digit;
        TNumberPosition kind;
        const char* number;
        const char* line;
    };
    // The sentences can be checked by hand. For 3 and a first number 7: 10 - 7 = 3, doubled 6,
    // plus five for an odd number 11, whose units are those of 7 x 3 = 21. Middle steps subtract
    // from nine instead of ten.
    const std::vector<Case> cases = {
        {3, F, "7",
         "First Subtract 7 from Ten. Double the resulting number. Since the original number 7 is odd, add FIVE. Write "
         "down the result."},
        {4, M, "3",
         "First Subtract 3 from Nine. Since 3 is an odd number, add Five, then add half the preceding number of the "
         "multiplicand. Drop any fraction. Carry Tens. Write down the result."},
        {4, F, "5", "First Subtract 5 from Ten. Since 5 is an odd number, add Five. Write down the result."},
        {7, F, "5", "Double the number. Since 5 is an odd number, add Five. Write down the result."},
        {5, F, "0", "Since 0 is an even number, write down Zero."},
        {6, F, "8", "Say the number. Write down the result."},
        {8, M, "6",
         "Subtract 6 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write "
         "down the result."},
        {1, L, "4", "Just write down the number 4!"},
        {1, M, "4", "Just write down the number 4!"},
        {0, M, "", "Just write zero!"},
        {0, L, "3", "Just write zero!"},
        {9, L, "",
         "Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the "
         "result."},
        {2, M, "3", "Add 3 to itself. Carry Tens. Write down the result."},
        {3, M, "4",
         "Subtract 4 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any "
         "fraction. Carry Tens. Write down the result."},
        {6, M, "5",
         "Say the number. Since 5 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. "
         "Drop any fraction. Carry Tens. Write down the result."},
        {5, L, "",
         "Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the "
         "result."},
        // A one-digit product takes the first-step advice: 1 x 3 gives 23, whose units are the answer.
        {3, S, "1",
         "First Subtract 1 from Ten. Double the resulting number. Since the original number 1 is odd, add FIVE. Write "
         "down the result."},
        {9, S, "1", "Subtract 1 from TEN. Write down the result."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adviceLine(c.digit, c.kind, c.number), std::optional<std::string>(c.line))
            << c.digit << " " << c.number;
    // A multiplier outside 0 to 9 gives no line at all rather than an exception.
    EXPECT_EQ(adviceLine(10, F, "1"), std::nullopt);
    EXPECT_EQ(adviceLine(-1, F, "1"), std::nullopt);
}

TEST(Advice, EmptyNumberFailsOnlyWhereTheParityCounts)
{
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared as well.
    try {
        adviceLine(3, M, "");
        FAIL() << "no conversion failure";
    } catch (const HandlerError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    EXPECT_THROW(adviceLine(5, F, "x"), HandlerError);
    // These two sentences do not depend on whether the number is odd, so it is never converted and
    // may be empty.
    EXPECT_NO_THROW(adviceLine(8, M, ""));
    EXPECT_NO_THROW(adviceLine(6, L, ""));
}

TEST(Advice, EveryEntryBuildsAndOneDigitProductsLeadToTheAnswer)
{
    for (int d = 0; d <= 9; ++d) {
        for (TNumberPosition kind : {F, M, L, S}) {
            for (char n = '0'; n <= '9'; ++n) {
                const auto line = adviceLine(d, kind, std::string(1, n));
                // Must be fatal, since the next line reads the value inside the optional.
                ASSERT_TRUE(line.has_value());
                EXPECT_FALSE(line->empty());
            }
        }
        // The column a one-digit product takes is the one whose rule value
        // has the answer as its units.
        for (int b = 0; b <= 9; ++b) {
            // Products of two digits never take the one-digit step.
            if (b * d > 9)
                continue;
            EXPECT_EQ(adviceLine(d, S, std::to_string(b)), adviceLine(d, F, std::to_string(b)));
            if (d == 2 || d == 3 || d == 4 || d == 6 || d == 7 || d == 8 || d == 9) {
                // No neighbor and no carry take part. For 2 x 4 the value is 10 - 2 = 8, the
                // answer itself; for 0 x 9 it is 10, whose units are 0.
                EXPECT_EQ(ComputeRuleValue(d, F, b, 0, 0) % 10, b * d) << b << " x " << d;
            }
        }
    }
}

TEST(Translation, PatternsTakeTheirValuesInAnyOrder)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    // Also covers a placeholder used twice, and percent signs with no digit after them, before a
    // space or at the end of the pattern.
    const std::vector<Case> cases = {
        {"Add %1 to itself: %1 + %1.", {"7"}, "Add 7 to itself: 7 + 7."},
        {"%2 von %1", {"a", "b"}, "b von a"},
        {"%1 + %2 = %3", {"%2", "x", "y"}, "%2 + x = y"},  // a value is never read as a pattern
        {"50% of %3, 100%", {"a"}, "50% of %3, 100%"},  // no such value: left as written
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::filled(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(Translation, AnInstalledTranslatorGivesTheTextsAndNoneGivesEnglish)
{
    // Joins context and text with a bar, so that the checks see both arguments.
    rules::setTranslator(
        [](std::string_view context, std::string_view text) { return std::string(context) + "|" + std::string(text); });
    EXPECT_EQ(rules::translated("rules", "Rule for Zero:"), "rules|Rule for Zero:");
    EXPECT_EQ(rules::translated("rules", ""), "");  // empty lines of a rule stay empty
    // Shows that adviceLine itself goes through the translator, under the same context as the rule
    // texts.
    EXPECT_EQ(adviceLine(0, F, "4"), std::optional<std::string>("rules|Just write zero!"));
    // The translator would otherwise stay in place for later tests in the same process. The checks
    // above do not end the test when they fail, so this line is still reached.
    rules::setTranslator(nullptr);
    EXPECT_EQ(adviceLine(0, F, "4"), std::optional<std::string>("Just write zero!"));
}
