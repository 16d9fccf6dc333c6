// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ReadAloud.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace practice {

using platform::Speaker;

// No speaker is made here: makeSpeaker_ waits until reading is first switched on. The page keeps a
// pointer to this listener until the destructor removes it, so the page must outlive this object.
ReadAloud::ReadAloud(workpage::MainFormModel& page, SpeakerMaker makeSpeaker, std::function<QString()> hint,
                     QObject* parent)
    : QObject(parent)
    , page_(page)
    , makeSpeaker_(std::move(makeSpeaker))
    , hint_(std::move(hint))
{
    page_.addListener(this);
}

ReadAloud::~ReadAloud()
{
    page_.removeListener(this);
}

// The speaker is made at most once and kept while reading is off. Later switch-ons only tell its
// state again, so trouble is reported anew each time.
void ReadAloud::setOn(bool on)
{
    on_ = on;
    if (!on_ && speaker_)
        speaker_->stop();
    if (!on_)
        return;
    troubleTold_ = false;
    if (madeSpeaker_) {
        tellState(speaker_ ? speaker_->state() : Speaker::State::NotInstalled);
        return;
    }
    // Set before the maker runs, so a maker that gives no speaker is not asked again.
    madeSpeaker_ = true;
    speaker_ = makeSpeaker_ ? makeSpeaker_() : nullptr;
    if (!speaker_) {
        tellState(Speaker::State::NotInstalled);
        return;
    }
    speaker_->setStateHandler([this](Speaker::State state) { tellState(state); });
    tellState(speaker_->state());
}

// Starting is passed over because its outcome is still open. An empty speechTrouble means that
// speech works.
void ReadAloud::tellState(Speaker::State state)
{
    if (state == Speaker::State::Starting)
        return;
    if (Speaker::canSpeak(state)) {
        troubleTold_ = false;
        Q_EMIT speechTrouble(QString());
        return;
    }
    // Said once while reading is on, not at each thing there was to say.
    if (!on_ || troubleTold_)
        return;
    troubleTold_ = true;
    Q_EMIT speechTrouble(state == Speaker::State::NotRunning
                             ? tr("Read Aloud cannot speak: the speech service is not running on this computer.")
                             : tr("Read Aloud cannot speak: the speech service is not installed on this computer."));
}

void ReadAloud::repeat()
{
    speak(advice());
}

void ReadAloud::productCellEntered(int k)
{
    const std::string problem = problemOnPage();
    // Going back to the units cell of the same problem gives the advice alone. announced_ is also
    // set while reading is off, so switching on midway does not bring the rule later.
    if (k == 1 && problem != announced_) {
        // A new problem: which rule, then what to do first.
        announced_ = problem;
        const std::vector<std::string>& rule = page_.form().lines(page_.controls().memoAlgorithm);
        const QString first = rule.empty() ? QString() : QString::fromStdString(rule.front());
        speak(QStringList{first, advice()}.join(QLatin1Char(' ')).trimmed());
        return;
    }
    speak(advice());
}

void ReadAloud::productDigitChecked(int, char, bool right)
{
    if (right || !on_)
        return;
    // After the explainer, which hears of the digit too, has found its
    // hint; not at all when something newer was said meanwhile.
    const std::uint64_t wrongDigit = ++said_;
    // The zero timer fires once control is back in the event loop, after the page has told its
    // other listeners. If this digit made said_ 8 and a later speak() made it 9, the hint is
    // dropped.
    QTimer::singleShot(0, this, [this, wrongDigit] {
        if (said_ != wrongDigit)
            return;
        const QString hint = hint_ ? hint_() : QString();
        speak(hint.isEmpty() ? tr("Try again.") : hint);
    });
}

void ReadAloud::problemSolved()
{
    // Forgotten so that the same problem, posed again, is announced with its rule.
    announced_.clear();
    speak(QCoreApplication::translate("TfCorrect", "Correct!"));
}

void ReadAloud::pageCleared()
{
    announced_.clear();
}

void ReadAloud::speak(const QString& text)
{
    // Counted even when nothing is spoken, so a waiting hint is still outdated.
    ++said_;
    if (!on_ || !speaker_ || text.isEmpty() || !Speaker::canSpeak(speaker_->state()))
        return;
    speaker_->say(text, platform::uiLanguage());
}

QString ReadAloud::advice() const
{
    QStringList lines;
    for (const std::string& line : page_.form().lines(page_.controls().memoGuideMe))
        lines.append(QString::fromStdString(line));
    return lines.join(QLatin1Char(' ')).trimmed();
}

// A key for comparing problems, highest cell first: 4, 1, 3 in cells 3, 2, 1, the others empty,
// and 12 in emr1 give "413x12".
std::string ReadAloud::problemOnPage() const
{
    const workpage::MainFormModel::Controls& c = page_.controls();
    std::string problem;
    for (int n = workpage::kMultiplicandCells; n >= 1; --n)
        problem += page_.form().text(c.emd[static_cast<std::size_t>(n)]);
    return problem + 'x' + page_.form().text(c.emr1);
}

}  // namespace practice
