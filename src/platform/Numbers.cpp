// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Numbers.h"

#include <QCoreApplication>

namespace platform {

QString percentText(int percent)
{
    //: A whole percentage; write the sign where your language puts it.
    return QCoreApplication::translate("progress", "%L1%").arg(percent);
}

}  // namespace platform
