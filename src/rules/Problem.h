// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rules {

// The problem on the work page: a multiplicand of up to four digits times a
// one-digit multiplier. All zero before the first problem is read.
struct TProblem {
    std::int32_t MultiplicandValue = 0;
    std::int32_t MultiplierDigit = 0;
    std::int32_t Answer = 0;

    friend bool operator==(const TProblem&, const TProblem&) = default;
};

// The kind of step at one product position.
enum class TNumberPosition { firstNumber, middleNumber, lastNumber, singleDigitProduct };

// Joins the multiplicand cell texts (thousands first; an empty cell adds
// nothing), reads the multiplier, multiplies.
ZEMBRISK_CORE_EXPORT TProblem MakeProblem(const std::string& emd4, const std::string& emd3, const std::string& emd2,
                                          const std::string& emd1, const std::string& emr1);

ZEMBRISK_CORE_EXPORT std::string AnswerText(std::int32_t answer);
// The product of a multiplicand written as its digits (leading zeros allowed) and d.
ZEMBRISK_CORE_EXPORT std::int32_t productOf(const std::string& multiplicand, int d);
ZEMBRISK_CORE_EXPORT int ProductLength(std::int32_t answer);
// The k-th digit of the answer counted from the right (k = 1 is the units);
// '\0' for a k outside 1 to ProductLength.
ZEMBRISK_CORE_EXPORT char ExpectedDigit(std::int32_t answer, int k);
// The index of the highest visible multiplicand cell (the units cell is always shown).
ZEMBRISK_CORE_EXPORT int MultiplicandLength(bool emd4Visible, bool emd3Visible, bool emd2Visible);
ZEMBRISK_CORE_EXPORT TNumberPosition ClassifyPosition(int productLength, int k, int multiplicandLength);
ZEMBRISK_CORE_EXPORT bool EvenNumber(std::int32_t n);

// What a digit cell accepts: a text that is not empty and occurs as a
// contiguous part of "0123456789" ("7", but also "56" or "789", which the
// handlers then wipe because they are longer than one character).
ZEMBRISK_CORE_EXPORT bool IsDigitText(std::string_view text);

}  // namespace rules
