// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessPupil.h"

namespace support {

// Drives a form as a pupil's mouse and keyboard would, registered as the form's observer from
// construction to destruction. Focus reports decide whether the active cell counts as selected,
// and the next key then replaces its text or edits the end of it.
HeadlessPupil::HeadlessPupil(workpage::MainFormModel& page)
    : form_(page.form())
{
    form_.setObserver(this);
    form_.selectPage(page.controls().singleDigit);
}

HeadlessPupil::~HeadlessPupil()
{
    // Another observer may have taken over since; that one must stay registered.
    if (form_.observer() == this)
        form_.setObserver(nullptr);
}

void HeadlessPupil::focusGiven(forms::ControlId, forms::FocusReason reason)
{
    selected_ = reason != forms::FocusReason::Click;
}

void HeadlessPupil::click(const std::string& name)
{
    const forms::ControlId id = form_.find(name);
    if (id != form_.active())
        form_.click(id);
    selected_ = false;
}

void HeadlessPupil::type(char character)
{
    const forms::ControlId cell = form_.active();
    const std::string text = selected_ ? std::string(1, character) : form_.text(cell) + character;
    // Cleared before the edit, because a handler run by userEdit may move the focus and select the
    // next cell through focusGiven.
    selected_ = false;
    form_.userEdit(cell, text);
}

void HeadlessPupil::backspace()
{
    const forms::ControlId cell = form_.active();
    std::string text = form_.text(cell);
    if (text.empty())
        return;
    if (selected_)
        text.clear();
    else
        text.pop_back();
    selected_ = false;
    form_.userEdit(cell, text);
}

const std::string& HeadlessPupil::focus() const
{
    return form_.name(form_.active());
}

}  // namespace support
