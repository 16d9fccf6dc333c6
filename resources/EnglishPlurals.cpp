// SPDX-License-Identifier: GPL-3.0-or-later
// Counts in English ("1 problem", "2 problems") come from a catalogue of the
// texts with a number, installed as soon as the application object exists,
// under any language's catalogue installed later.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/zembrisk_en.qm")) || !QCoreApplication::installTranslator(translator))
        delete translator;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
