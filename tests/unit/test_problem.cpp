// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/Multiplicands.h"
#include "rules/Conversion.h"
#include "rules/HandlerError.h"
#include "rules/Problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rules;

namespace {

// One row of the edge-case table. The loop below reads kinds and digits at k - 1 without a bounds
// check, so both need at least productLength entries, units position first.
struct ProblemCase {
    const char* cells;  // Emd4 Emd3 Emd2 Emd1, '-' for a hidden empty cell
    const char* multiplier;
    int answer;
    int productLength;
    int multiplicandLength;
    std::vector<TNumberPosition> kinds;
    std::string digits;  // expected digits for k = 1, 2, ...
};

constexpr auto F = TNumberPosition::firstNumber;
constexpr auto M = TNumberPosition::middleNumber;
constexpr auto L = TNumberPosition::lastNumber;
constexpr auto S = TNumberPosition::singleDigitProduct;

// A hidden cell becomes an empty text; a shown one becomes a text of one character, so '0' stays
// distinct from '-'.
std::string cell(char c)
{
    return c == '-' ? std::string() : std::string(1, c);
}

}  // namespace

TEST(Problem, EdgeCaseTable)
{
    // Digits read from the units leftwards: 1234 x 9 = 11106 is written "60111". L appears only
    // where the product is longer than the multiplicand: 47 x 3 = 141 ends in L, but 0047 x 3 has
    // four cells for three digits and ends in M.
    const std::vector<ProblemCase> cases = {
        {"--47", "3", 141, 3, 2, {F, M, L}, "141"},
        {"0047", "3", 141, 3, 4, {F, M, M}, "141"},
        {"1234", "9", 11106, 5, 4, {F, M, M, M, L}, "60111"},
        {"-234", "9", 2106, 4, 3, {F, M, M, L}, "6012"},
        {"0234", "9", 2106, 4, 4, {F, M, M, M}, "6012"},
        {"---5", "2", 10, 2, 1, {F, L}, "01"},
        {"---3", "3", 9, 1, 1, {S}, "9"},
        {"9999", "9", 89991, 5, 4, {F, M, M, M, L}, "19998"},
        {"1234", "1", 1234, 4, 4, {F, M, M, M}, "4321"},
        {"--47", "0", 0, 1, 2, {S}, "0"},
        {"---0", "7", 0, 1, 1, {S}, "0"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(std::string(c.cells) + " x " + c.multiplier);
        const TProblem problem
            = MakeProblem(cell(c.cells[0]), cell(c.cells[1]), cell(c.cells[2]), cell(c.cells[3]), c.multiplier);
        EXPECT_EQ(problem.Answer, c.answer);
        EXPECT_EQ(ProductLength(problem.Answer), c.productLength);
        // The length counts shown cells, not significant digits, so 0047 gives 4. The units cell
        // is not passed: with the other three hidden the length is 1.
        const int length = MultiplicandLength(c.cells[0] != '-', c.cells[1] != '-', c.cells[2] != '-');
        EXPECT_EQ(length, c.multiplicandLength);
        for (int k = 1; k <= c.productLength; ++k) {
            EXPECT_EQ(ClassifyPosition(c.productLength, k, length), c.kinds[k - 1]) << "k=" << k;
            EXPECT_EQ(ExpectedDigit(problem.Answer, k), c.digits[k - 1]) << "k=" << k;
        }
    }
}

TEST(Problem, StartsAtZeroAndReadsLeadingZeros)
{
    EXPECT_EQ(TProblem{}, (TProblem{0, 0, 0}));
    EXPECT_EQ(MakeProblem("0", "0", "4", "7", "3").MultiplicandValue, 47);
    // Empty cells add nothing to the value, and zeros in the shown cells give 0 rather than a
    // failure.
    EXPECT_EQ(MakeProblem("", "", "0", "0", "5").MultiplicandValue, 0);
    EXPECT_EQ(AnswerText(0), "0");
    EXPECT_EQ(ExpectedDigit(2106, 1), '6');
    EXPECT_EQ(ExpectedDigit(2106, 4), '2');
    // 2106 has four digits, so positions 5 and 0 lie just outside it on either side and give the
    // null character, not '0'.
    EXPECT_EQ(ExpectedDigit(2106, 5), '\0');
    EXPECT_EQ(ExpectedDigit(2106, 0), '\0');
}

TEST(Problem, EvenNumber)
{
    // The range runs past both ends on purpose: -2, 10 and 12 are even, yet only 0, 2, 4, 6 and 8
    // count.
    for (int n = -3; n <= 12; ++n)
        EXPECT_EQ(EvenNumber(n), n >= 0 && n <= 8 && n % 2 == 0) << n;
}

TEST(Problem, ConversionFailureHasTheIntegerMessage)
{
    for (const std::string text : {"", "a", " 7", "1x", "-"}) {
        try {
            strToInt(text);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test too.
            FAIL() << "no failure for '" << text << "'";
        } catch (const HandlerError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
    EXPECT_EQ(strToInt("-12"), -12);
    EXPECT_EQ(strToInt("0047"), 47);
}

// Every filling of one to four shown multiplicand cells and every multiplier:
// the expected digits spell the answer, at most one "lastNumber" position and
// it is the leftmost, "singleDigitProduct" exactly for one-digit products.
TEST(Problem, EveryProblemIsConsistent)
{
    // A failed ASSERT returns from this lambda only, not from the whole test.
    support::forEveryMultiplicand([](const std::string& digits) {
        const int shown = static_cast<int>(digits.size());
        std::string cells[4];  // Emd4 .. Emd1
        // Digits are aligned to the right: "47" fills cells[2] and cells[3], and the two cells
        // before them stay empty.
        for (int i = 0; i < shown; ++i)
            cells[4 - shown + i] = digits.substr(static_cast<std::size_t>(i), 1);
        for (int d = 0; d <= 9; ++d) {
            const TProblem p = MakeProblem(cells[0], cells[1], cells[2], cells[3], std::to_string(d));
            ASSERT_EQ(p.Answer, std::stoi(digits) * d);
            const int length = ProductLength(p.Answer);
            const int ml = MultiplicandLength(shown >= 4, shown >= 3, shown >= 2);
            ASSERT_EQ(ml, shown);
            std::string spelled;
            int lastCount = 0;
            // Going from the leftmost position down to the units spells the answer in reading
            // order, ready to compare with AnswerText.
            for (int k = length; k >= 1; --k) {
                spelled += ExpectedDigit(p.Answer, k);
                const TNumberPosition kind = ClassifyPosition(length, k, ml);
                if (kind == TNumberPosition::lastNumber) {
                    ++lastCount;
                    ASSERT_EQ(k, length);
                }
                ASSERT_EQ(kind == TNumberPosition::singleDigitProduct, length == 1);
            }
            ASSERT_EQ(spelled, AnswerText(p.Answer));
            ASSERT_LE(lastCount, 1);
        }
    });
}

TEST(Problem, DigitTextIsAnyRunOfTheDigits)
{
    for (const char* good : {"7", "56", "12", "789", "0123456789"})
        EXPECT_TRUE(IsDigitText(good)) << good;
    // 57 and 13 skip a digit, 75 and 21 run backwards, and an empty text or a space at either end
    // is refused.
    for (const char* bad : {"", "57", "75", "21", "13", "a", " 7", "7 "})
        EXPECT_FALSE(IsDigitText(bad)) << bad;
}
