// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

namespace platform {

// Shows every label of `window` as plain text: a label guesses whether its
// text is markup, and a pupil's name or anything read from the records
// ("<b>Ada</b>", "<img src=...>", "&amp;") must be shown as it was typed,
// never taken for markup that can load files or build huge pictures.
inline void showLabelsAsPlainText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

}  // namespace platform
