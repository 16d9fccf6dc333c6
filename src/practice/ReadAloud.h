// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/MainFormModel.h"
#include "platform/Speaker.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace practice {

// Reads the tutor aloud, in the interface language, while it is on: on
// entering the units cell of a new problem the rule's first line and the
// advice, as one utterance; on each later step the advice; after a wrong
// digit the explainer's hint when the explainer shows one, otherwise "Try
// again."; "Correct!" when the product is right. Each utterance replaces the
// one still being spoken. The speaker is made when reading is first turned
// on, so nothing of speech is loaded while it stays off.
class ReadAloud : public QObject, private workpage::WorkPageListener {
    Q_OBJECT

public:
    using SpeakerMaker = std::function<std::unique_ptr<platform::Speaker>()>;

    // `hint` gives the explainer's hint after the last wrong digit, empty
    // when the explainer does not show one.
    ReadAloud(workpage::MainFormModel& page, SpeakerMaker makeSpeaker, std::function<QString()> hint, QObject* parent);
    ~ReadAloud() override;

    void setOn(bool on);
    bool isOn() const { return on_; }
    // Says the advice for the step being written again.
    void repeat();

Q_SIGNALS:
    // Why nothing can be spoken ("the speech service is not running"), once
    // each time reading is turned on and cannot speak; empty once the
    // service answers.
    void speechTrouble(const QString& why);

private:
    void productCellEntered(int k) override;
    void productDigitChecked(int k, char typed, bool right) override;
    void problemSolved() override;
    void pageCleared() override;
    void speak(const QString& text);
    QString advice() const;
    // The multiplicand and multiplier on the page, to tell a new problem.
    std::string problemOnPage() const;

    workpage::MainFormModel& page_;
    SpeakerMaker makeSpeaker_;
    std::function<QString()> hint_;
    std::unique_ptr<platform::Speaker> speaker_;
    bool on_ = false;
    bool madeSpeaker_ = false;
    // Whether the trouble was told since reading was last turned on.
    bool troubleTold_ = false;
    void tellState(platform::Speaker::State state);
    // The problem whose rule was said last; empty after it was solved or left.
    std::string announced_;
    // Counts what there was to say, so that a hint found after a wrong digit
    // is dropped when the pupil has moved on before it could be said.
    std::uint64_t said_ = 0;
};

}  // namespace practice
