// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Problem.h"

#include "rules/Conversion.h"

#include <cstdlib>

namespace rules {

// Turns the cell texts into numbers and answers questions about the product's digits, with
// positions counted from the right. The cells "", "4", "2", "7" join to 427; times 6 that is 2562,
// whose length then drives the kind of each step. Cells that are all empty throw HandlerError.
TProblem MakeProblem(const std::string& emd4, const std::string& emd3, const std::string& emd2, const std::string& emd1,
                     const std::string& emr1)
{
    TProblem problem;
    problem.MultiplicandValue = strToInt(emd4 + emd3 + emd2 + emd1);
    problem.MultiplierDigit = strToInt(emr1);
    problem.Answer = std::abs(problem.MultiplicandValue * problem.MultiplierDigit);
    return problem;
}

std::string AnswerText(std::int32_t answer)
{
    return std::to_string(answer);
}

std::int32_t productOf(const std::string& multiplicand, int d)
{
    return strToInt(multiplicand) * d;
}

int ProductLength(std::int32_t answer)
{
    return static_cast<int>(AnswerText(answer).size());
}

char ExpectedDigit(std::int32_t answer, int k)
{
    const std::string text = AnswerText(answer);
    const int length = static_cast<int>(text.size());
    if (k < 1 || k > length)
        return '\0';
    // For 2562 and k = 1 this is text[3], the '2' of the units.
    return text[length - k];
}

int MultiplicandLength(bool emd4Visible, bool emd3Visible, bool emd2Visible)
{
    if (emd4Visible)
        return 4;
    if (emd3Visible)
        return 3;
    if (emd2Visible)
        return 2;
    return 1;
}

TNumberPosition ClassifyPosition(int productLength, int k, int multiplicandLength)
{
    // Tested first, since k = 1 would otherwise count as firstNumber. A product of 0 also has
    // length 1.
    if (productLength == 1)
        return TNumberPosition::singleDigitProduct;
    if (k == 1)
        return TNumberPosition::firstNumber;
    if (k <= multiplicandLength)
        return TNumberPosition::middleNumber;
    // In 427 x 6 = 2562, k = 4 lies beyond the three multiplicand digits.
    return TNumberPosition::lastNumber;
}

bool IsDigitText(std::string_view text)
{
    constexpr std::string_view digits = "0123456789";
    return !text.empty() && digits.find(text) != std::string_view::npos;
}

bool EvenNumber(std::int32_t n)
{
    return n == 0 || n == 2 || n == 4 || n == 6 || n == 8;
}

}  // namespace rules
