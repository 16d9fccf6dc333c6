// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CarriedTens.h"

#include "forms/CellGroups.h"
#include "rules/Conversion.h"

#include <string>

namespace rules {

namespace {

bool hasRuleValue(int d)
{
    return d == 2 || d == 3 || d == 4 || d == 6 || d == 7 || d == 8 || d == 9;
}

}  // namespace

std::int32_t ComputeRuleValue(int d, TNumberPosition kind, int b, int c, int carryIn)
{
    const int o = EvenNumber(b) ? 0 : 5;
    const int h = c / 2;
    if (kind == TNumberPosition::firstNumber) {
        switch (d) {
        case 2: return 2 * b;
        case 3: return 2 * (10 - b) + o;
        case 4: return (10 - b) + o;
        case 6: return b + o;
        case 7: return 2 * b + o;
        case 8: return 2 * (10 - b);
        case 9: return 10 - b;
        default: return 0;
        }
    }
    if (kind == TNumberPosition::middleNumber) {
        switch (d) {
        case 2: return 2 * b + carryIn;
        case 3: return 2 * (9 - b) + o + h + carryIn;
        case 4: return (9 - b) + o + h + carryIn;
        case 6: return b + o + h + carryIn;
        case 7: return 2 * b + o + h + carryIn;
        case 8: return 2 * (9 - b) + c + carryIn;
        case 9: return (9 - b) + c + carryIn;
        default: return 0;
        }
    }
    return 0;
}

void ShowCarriedTens(forms::Form& form, int k, std::int32_t v)
{
    const forms::ControlId label = forms::FindCell(form, "lblTensEp", k);
    const std::string text = std::to_string(v);
    if (text.size() >= 2) {
        form.setText(label, text.substr(0, 1));
        form.show(label);
    } else {
        form.setText(label, "0");
        form.hide(label);
    }
}

void UpdateCarriedTens(forms::Form& form, const TProblem& problem, TNumberPosition kind, int k)
{
    const forms::ControlId rightLabel = forms::FindCell(form, "lblTensEp", k - 1);
    if (hasRuleValue(problem.MultiplierDigit)) {
        int b = 0;
        int c = 0;
        int carryIn = 0;
        if (kind == TNumberPosition::firstNumber || kind == TNumberPosition::middleNumber)
            b = StrToInt(form.text(forms::FindCell(form, "Emd", k)));
        if (kind == TNumberPosition::middleNumber) {
            c = StrToInt(form.text(forms::FindCell(form, "Emd", k - 1)));
            const std::string& carried = form.text(rightLabel);
            carryIn = carried.empty() ? 0 : StrToInt(carried);
        }
        ShowCarriedTens(form, k, ComputeRuleValue(problem.MultiplierDigit, kind, b, c, carryIn));
    }
    form.setText(rightLabel, "");
}

}  // namespace rules
