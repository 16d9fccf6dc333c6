// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/WeakSteps.h"

#include "teaching/Lessons.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>

namespace practice {

namespace {

// Turns a pupil's recorded first digits into practice problems. weakStepProblems sorts the counted
// cells into weak and mastered, falls back on lessonCells when none is weak, and picks a cell for
// each place in the lesson. commonestSlip and shapeFor then decide what the step should hold, and
// problemFor draws candidates until exercises accepts one. One ProblemGenerator is passed by
// reference through these calls, so adding, dropping or reordering a draw changes the problems
// that follow it.
constexpr int kCounted = 3;  // first digits before a cell counts

// The enumerator's value is the column in StepFigures::cells, so reordering TNumberPosition would
// move the figures to other columns.
std::size_t index(rules::TNumberPosition kind)
{
    return static_cast<std::size_t>(kind);
}

bool counted(const CellFigures& figures)
{
    return figures.count >= kCounted;
}

// Below 90% right, in whole numbers.
bool weak(const CellFigures& figures)
{
    // With 9 right of 10, 90 < 90 fails and the cell is mastered; with 8 of 9, 80 < 81 holds and
    // it is weak.
    return figures.right * 10 < figures.count * 9;
}

// What a problem for a cell should make its step hold.
enum class Shape { None, Carry, CarryOne, CarryTwo, OddDigit, EvenDigit, OddNeighbor, TwoDigitResult };

// The shape the slip asks for; `turn` alternates the carried tens of a
// forgotten carried ten between 2 and 1.
Shape shapeFor(rules::Slip slip, int turn)
{
    switch (slip) {
    // An even turn, the first included, asks for two tens; a cell whose rule can't carry two falls
    // through to the looser shapes in problemFor.
    case rules::Slip::ForgotCarry: return turn % 2 == 0 ? Shape::CarryTwo : Shape::CarryOne;
    case rules::Slip::ForgotOddFive: return Shape::OddDigit;
    case rules::Slip::FiveForEven: return Shape::EvenDigit;
    case rules::Slip::WholeNeighbor:
    // Only an odd neighbor tells rounding down from rounding up: half of 7 is 3 or 4, half of 6 is
    // 3 either way.
    case rules::Slip::HalfRoundedUp: return Shape::OddNeighbor;
    case rules::Slip::WroteTensDigit: return Shape::TwoDigitResult;
    // Slip::None lands here too, so a pupil with no recorded slip gets steps with a carry.
    default: return Shape::Carry;
    }
}

bool fits(const rules::StepInputs& step, int d, Shape shape)
{
    switch (shape) {
    case Shape::None: return true;
    case Shape::Carry: return step.carryIn > 0;
    case Shape::CarryOne: return step.carryIn == 1;
    case Shape::CarryTwo: return step.carryIn == 2;
    case Shape::OddDigit: return step.b % 2 == 1;
    case Shape::EvenDigit: return step.b % 2 == 0;
    case Shape::OddNeighbor: return step.c % 2 == 1;
    // A step value of 10 or more has a tens digit that could be written by mistake; below 10 there
    // is none.
    case Shape::TwoDigitResult: return rules::stepValue(d, step.kind, step.b, step.c, step.carryIn) >= 10;
    }
    return true;
}

// Whether the problem has a step of the cell's kind shaped as asked.
bool exercises(const TypedProblem& problem, StepCell cell, Shape shape)
{
    if (problem.multiplier != cell.multiplier)
        return false;
    const std::vector<StepCell> cells = cellsOf(problem);
    // Steps are numbered from 1 at the units, while the vector starts at 0, hence cells[k - 1] for
    // step k.
    for (std::size_t k = 1; k <= cells.size(); ++k) {
        if (cells[k - 1].kind == cell.kind
            && fits(rules::inputsAt(problem.multiplicand, cell.multiplier, static_cast<int>(k)), cell.multiplier,
                    shape))
            return true;
    }
    return false;
}

TypedProblem draw(ProblemGenerator& random, StepCell cell)
{
    TypedProblem problem;
    problem.multiplier = cell.multiplier;
    // A product of one digit comes only from a multiplicand of one digit;
    // a middle step needs two digits at least.
    const int fewest = cell.kind == rules::TNumberPosition::middleNumber ? 2 : 1;
    const int most = cell.kind == rules::TNumberPosition::singleDigitProduct ? 1 : 4;
    // A middle step gets 2 + below(3), so 2 to 4 digits; a one-digit product gets 1 + below(1),
    // which is 1.
    const int digits = fewest + random.below(most - fewest + 1);
    // The leading digit of a longer multiplicand is 1 to 9, so its length is real; a lone digit
    // may be 0.
    for (int n = 0; n < digits; ++n)
        problem.multiplicand
            += static_cast<char>('0' + (n == 0 && digits > 1 ? 1 + random.below(9) : random.below(10)));
    return problem;
}

// A problem for the cell, shaped as asked where any problem can be, and not
// one of `taken`; nothing when the cell has no problem at all.
std::optional<TypedProblem> problemFor(ProblemGenerator& random, StepCell cell, Shape shape,
                                       const std::vector<TypedProblem>& taken)
{
    // Loosens the demand in turn, with up to 400 draws each: the shape asked for, then any carry,
    // then just the cell's kind of step. The cell itself and the ban on repeats hold in every
    // pass.
    for (Shape tried : {shape, Shape::Carry, Shape::None}) {
        for (int attempt = 0; attempt < 400; ++attempt) {
            TypedProblem problem = draw(random, cell);
            if (exercises(problem, cell, tried) && std::find(taken.begin(), taken.end(), problem) == taken.end())
                return problem;
        }
    }
    return std::nullopt;
}

// The slip found most often in the cell, else in all cells; ties go to the
// slip listed first.
rules::Slip commonestSlip(const StepFigures& figures, StepCell cell)
{
    auto commonest = [](const std::map<rules::Slip, int>& slips) {
        rules::Slip best = rules::Slip::None;
        int most = 0;
        for (const auto& [slip, times] : slips) {
            // The strict comparison keeps the earlier slip on a tie, as the map runs in key order.
            if (slip != rules::Slip::None && times > most) {
                best = slip;
                most = times;
            }
        }
        return best;
    };
    if (const rules::Slip own = commonest(figures.at(cell).slips); own != rules::Slip::None)
        return own;
    std::map<rules::Slip, int> all;
    for (const auto& row : figures.cells) {
        for (const CellFigures& c : row) {
            for (const auto& [slip, times] : c.slips)
                all[slip] += times;
        }
    }
    return commonest(all);
}

}  // namespace

const CellFigures& StepFigures::at(StepCell cell) const
{
    // The multiplier indexes the array directly, so it must be 0 to 9.
    return cells[static_cast<std::size_t>(cell.multiplier)][index(cell.kind)];
}

CellFigures& StepFigures::at(StepCell cell)
{
    return cells[static_cast<std::size_t>(cell.multiplier)][index(cell.kind)];
}

bool StepFigures::any() const
{
    for (const auto& row : cells) {
        for (const CellFigures& cell : row) {
            if (cell.count > 0)
                return true;
        }
    }
    return false;
}

std::vector<StepCell> cellsOf(const TypedProblem& problem)
{
    std::vector<StepCell> cells;
    // An empty multiplicand or a multiplier outside 0 to 9 yields no cells, which also keeps such
    // multipliers from being used as an index into StepFigures.
    if (problem.multiplicand.empty() || problem.multiplier < 0 || problem.multiplier > 9)
        return cells;
    const int multiplicandLength = static_cast<int>(problem.multiplicand.size());
    // The steps follow the product's length, not the multiplicand's: 34 x 6 = 204 gives three
    // cells from two digits.
    const int productLength = rules::ProductLength(rules::productOf(problem.multiplicand, problem.multiplier));
    for (int k = 1; k <= productLength; ++k)
        cells.push_back({problem.multiplier, rules::ClassifyPosition(productLength, k, multiplicandLength)});
    return cells;
}

std::optional<TypedProblem> problemExercising(ProblemGenerator& random, StepCell cell)
{
    // Gives up after 100 draws, so a cell that no problem has ends in nullopt instead of an
    // endless loop. Each try advances the caller's generator.
    for (int attempt = 0; attempt < 100; ++attempt) {
        TypedProblem problem = draw(random, cell);
        const std::vector<StepCell> cells = cellsOf(problem);
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            return problem;
    }
    return std::nullopt;
}

const std::vector<StepCell>& lessonCells()
{
    // Built once, on the first call, by sampling 256 problems from each lesson. The fixed seed
    // makes the list the same on each run, but a cell is listed only if some sampled problem has
    // it.
    static const std::vector<StepCell> cells = [] {
        std::vector<StepCell> found;
        ProblemGenerator generator(1);
        for (const Lesson& lesson : lessons()) {
            for (int n = 0; n < 256; ++n) {
                for (StepCell cell : cellsOf(generator.next(lesson.difficulty))) {
                    if (std::find(found.begin(), found.end(), cell) == found.end())
                        found.push_back(cell);
                }
            }
        }
        std::sort(found.begin(), found.end(), [](StepCell a, StepCell b) {
            return std::tuple(a.multiplier, a.kind) < std::tuple(b.multiplier, b.kind);
        });
        return found;
    }();
    return cells;
}

std::vector<TypedProblem> weakStepProblems(const StepFigures& figures, std::uint32_t seed)
{
    std::vector<StepCell> weakCells;
    std::vector<StepCell> mastered;
    for (int d = 0; d <= 9; ++d) {
        for (rules::TNumberPosition kind :
             {rules::TNumberPosition::firstNumber, rules::TNumberPosition::middleNumber,
              rules::TNumberPosition::lastNumber, rules::TNumberPosition::singleDigitProduct}) {
            const StepCell cell{d, kind};
            const CellFigures& f = figures.at(cell);
            // Cells with fewer than kCounted first digits go into neither list.
            if (counted(f))
                (weak(f) ? weakCells : mastered).push_back(cell);
        }
    }
    // Weakest first: the lowest share right (compared without rounding),
    // then more wrong, then the lower multiplier.
    std::stable_sort(weakCells.begin(), weakCells.end(), [&figures](StepCell a, StepCell b) {
        const CellFigures& fa = figures.at(a);
        const CellFigures& fb = figures.at(b);
        // Cross-multiplying compares the shares exactly: for 2 of 3 against 3 of 5, 2 * 5 = 10
        // exceeds 3 * 3 = 9, so 3 of 5 comes first. The products are 64-bit so that large counts
        // don't overflow.
        const std::int64_t lhs = static_cast<std::int64_t>(fa.right) * fb.count;
        const std::int64_t rhs = static_cast<std::int64_t>(fb.right) * fa.count;
        if (lhs != rhs)
            return lhs < rhs;
        if (fa.count - fa.right != fb.count - fb.right)
            return fa.count - fa.right > fb.count - fb.right;
        return a.multiplier < b.multiplier;
    });
    // The stable sort leaves cells with equal times in the order of the loop above, by multiplier
    // and then kind.
    std::stable_sort(mastered.begin(), mastered.end(),
                     [&figures](StepCell a, StepCell b) { return figures.at(a).lastMs < figures.at(b).lastMs; });
    if (weakCells.empty()) {
        // Nothing counted is weak: the lessons' cells hardly tried yet, those
        // with more wrong first digits first, then fewer right.
        for (StepCell cell : lessonCells()) {
            if (!counted(figures.at(cell)))
                weakCells.push_back(cell);
        }
        std::stable_sort(weakCells.begin(), weakCells.end(), [&figures](StepCell a, StepCell b) {
            const CellFigures& fa = figures.at(a);
            const CellFigures& fb = figures.at(b);
            // The first members are swapped to put more wrong digits first. So 0 right of 2
            // precedes 1 of 2, then come untried cells, then 1 of 1.
            return std::tuple(fb.count - fb.right, fa.right) < std::tuple(fa.count - fa.right, fb.right);
        });
    }
    // With nothing weak and nothing left to try, the mastered cells fill the ordinary places too,
    // least recent first.
    if (weakCells.empty())
        weakCells = mastered;

    ProblemGenerator random(seed);
    std::vector<TypedProblem> problems;
    std::map<std::pair<int, int>, int> turns;  // problems shaped so far, by cell
    std::size_t nextWeak = 0;
    std::size_t nextReview = 0;
    // The check for an empty list also guards the modulo by weakCells.size() below.
    for (int n = 0; n < kWeakStepProblems && !weakCells.empty(); ++n) {
        // Of the eight places, n = 3 and n = 7 are reviews. Each list has its own counter, so a
        // review doesn't skip a weak cell.
        const bool review = n % 4 == 3 && !mastered.empty();
        const StepCell cell
            = review ? mastered[nextReview++ % mastered.size()] : weakCells[nextWeak++ % weakCells.size()];
        // Counted per cell, so that a weak cell that comes round again alternates between two tens
        // and one, whatever other cells come between. Reviews leave the count alone.
        int& turn = turns[{cell.multiplier, static_cast<int>(cell.kind)}];
        const Shape shape = review ? Shape::None : shapeFor(commonestSlip(figures, cell), turn++);
        // A cell with no new problem to offer leaves its place unfilled, so the result can be
        // shorter than kWeakStepProblems.
        if (std::optional<TypedProblem> problem = problemFor(random, cell, shape, problems))
            problems.push_back(std::move(*problem));
    }
    return problems;
}

}  // namespace practice
