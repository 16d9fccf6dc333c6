// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a typed product digit to the state after its handlers: in
// the event-rule core alone, and through the Qt binding with real key events.
// Each iteration writes the first four digits of 9999 x 9 = 89991 (the check,
// the carried tens, the move to the next cell, its marker and advice), then
// goes back to the units cell with the clock stopped.
#include "../tests/support/HeadlessPupil.h"
#include "../tests/support/Offscreen.h"

#include "app/Startup.h"
#include "forms/MainFormModel.h"
#include "shell/TfMain.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

namespace {

constexpr char kDigits[] = {'1', '9', '9', '9'};

void posed(support::HeadlessPupil& pupil)
{
    pupil.click("Emd4");
    for (char c : {'9', '9', '9', '9', '9'})
        pupil.type(c);
}

void countKeystrokes(benchmark::State& state)
{
    const auto keystrokes = static_cast<std::int64_t>(state.iterations()) * std::size(kDigits);
    state.SetItemsProcessed(keystrokes);
    state.counters["seconds_per_keystroke"] = benchmark::Counter(
        static_cast<double>(keystrokes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KeystrokeInCore(benchmark::State& state)
{
    workpage::MainFormModel page;
    support::HeadlessPupil pupil(page);
    posed(pupil);
    for (auto _ : state) {
        for (char digit : kDigits)
            pupil.type(digit);
        state.PauseTiming();
        pupil.click("Ep1");
        state.ResumeTiming();
    }
    countKeystrokes(state);
}
BENCHMARK(BM_KeystrokeInCore)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeThroughQt(benchmark::State& state)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    QApplication::setActiveWindow(&main);
    main.model().form().selectPage(main.model().controls().singleDigit);
    main.model().form().click(main.model().controls().emd[4]);
    for (char c : {'9', '9', '9', '9', '9'})
        QTest::keyClick(QApplication::focusWidget(), c);
    for (auto _ : state) {
        for (char digit : kDigits)
            QTest::keyClick(QApplication::focusWidget(), digit);
        state.PauseTiming();
        main.model().form().click(main.model().controls().ep[1]);
        state.ResumeTiming();
    }
    countKeystrokes(state);
}
BENCHMARK(BM_KeystrokeThroughQt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    support::useOffscreenUnlessSet();
    QApplication application(argc, argv);
    app::configureApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
