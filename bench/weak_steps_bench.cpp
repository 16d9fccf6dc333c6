// SPDX-License-Identifier: GPL-3.0-or-later
// weak-steps-bench: how much sooner simulated pupils master every step when
// "Your weak steps" follows each lesson.
//
// Each of 200 pupils has, for every cell of the mastery map the lessons use
// (multiplier x kind of step), a chance of a wrong first digit drawn from 5%
// to 60%. Each first digit written in a cell multiplies that cell's chance
// by 0.9 when right and by 0.85 when wrong. A pupil is done when every
// cell's chance is below 10%. Counted: the problems until done (a) with the
// numbered lessons in order, each repeated until passed (and from lesson 1
// again after the last), then (b) the same with "Your weak steps" after
// every lesson. Printed: the median ratio (b)/(a).
//
// Some cells the lessons use come up very rarely (a one-digit product times
// 7, say), and they alone keep (a) long. A second figure, of this
// benchmark's own, gives the same model over the cells that at least one in
// a hundred of the lessons' problems exercises.
#include "CommonCells.h"
#include "teaching/LessonState.h"
#include "teaching/Lessons.h"
#include "teaching/WeakSteps.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using practice::StepCell;

namespace {

constexpr int kPupils = 200;
constexpr long kGiveUp = 200000;  // problems; no pupil of the model needs nearly this many

struct Pupil {
    std::map<std::pair<int, int>, double> chance;  // by multiplier and kind
    practice::StepFigures figures;
    std::mt19937 random;
    long problems = 0;

    static std::pair<int, int> key(StepCell cell) { return {cell.multiplier, static_cast<int>(cell.kind)}; }

    bool done() const
    {
        return std::all_of(chance.begin(), chance.end(), [](const auto& c) { return c.second < 0.1; });
    }

    // Writes the problem's first digits; true when every one was right.
    bool solve(const practice::TypedProblem& problem)
    {
        ++problems;
        bool clean = true;
        for (StepCell cell : practice::cellsOf(problem)) {
            const auto found = chance.find(key(cell));
            // A cell the lessons never use is one the pupil knows.
            const bool right
                = found == chance.end() || std::uniform_real_distribution<double>(0.0, 1.0)(random) >= found->second;
            if (found != chance.end())
                found->second *= right ? 0.9 : 0.85;
            practice::CellFigures& kept = figures.at(cell);
            kept.right += right ? 1 : 0;
            kept.count += 1;
            kept.lastMs = problems;
            clean = clean && right;
        }
        return clean;
    }
};

Pupil makePupil(const std::vector<StepCell>& cells, std::uint32_t seed)
{
    Pupil pupil;
    pupil.random.seed(seed);
    for (StepCell cell : cells)
        pupil.chance[Pupil::key(cell)] = std::uniform_real_distribution<double>(0.05, 0.60)(pupil.random);
    return pupil;
}

// The problems until the pupil is done, with or without the weak steps.
long problemsUntilDone(Pupil pupil, bool weakSteps, std::uint32_t seed)
{
    practice::ProblemGenerator generator(seed);
    const std::vector<practice::Lesson>& lessons = practice::lessons();
    for (std::size_t at = 0; !pupil.done() && pupil.problems < kGiveUp; at = (at + 1) % lessons.size()) {
        bool passed = false;
        while (!passed && !pupil.done() && pupil.problems < kGiveUp) {
            int clean = 0;
            for (const practice::TypedProblem& problem : practice::lessonProblems(lessons[at], generator)) {
                if (pupil.solve(problem))
                    ++clean;
                if (pupil.done())
                    return pupil.problems;
            }
            passed = practice::lessonPassed(clean);
            if (weakSteps) {
                for (const practice::TypedProblem& problem :
                     practice::weakStepProblems(pupil.figures, static_cast<std::uint32_t>(generator.below(1 << 30)))) {
                    pupil.solve(problem);
                    if (pupil.done())
                        return pupil.problems;
                }
            }
        }
    }
    return pupil.problems;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    double alone;
    double withWeak;
    double ratio;
};

Figures simulate(const std::vector<StepCell>& cells)
{
    std::vector<double> ratios;
    std::vector<double> alone;
    std::vector<double> withWeak;
    for (int n = 0; n < kPupils; ++n) {
        const Pupil pupil = makePupil(cells, static_cast<std::uint32_t>(1000 + n));
        const long a = problemsUntilDone(pupil, false, static_cast<std::uint32_t>(n));
        const long b = problemsUntilDone(pupil, true, static_cast<std::uint32_t>(n));
        alone.push_back(static_cast<double>(a));
        withWeak.push_back(static_cast<double>(b));
        ratios.push_back(static_cast<double>(b) / static_cast<double>(a));
    }
    return {median(alone), median(withWeak), median(ratios)};
}

}  // namespace

int main()
{
    const Figures all = simulate(practice::lessonCells());
    std::printf("weak steps: median %.0f problems until every step is mastered with the lessons alone, %.0f with the "
                "weak steps after each lesson; median ratio %.2f (goal: at most 0.60; %d simulated pupils)\n",
                all.alone, all.withWeak, all.ratio, kPupils);
    const Figures common = simulate(bench::commonCells());
    std::printf("weak steps, the cells in 1%% of the lessons' problems or more: median %.0f problems alone, %.0f with "
                "the weak steps; median ratio %.2f\n",
                common.alone, common.withWeak, common.ratio);
    return 0;
}
