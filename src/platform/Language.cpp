// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include "platform/QtRulesTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

const QString kEnglish = QStringLiteral("en");

// The program's catalogues, built into its resources: zembrisk_LL.qm.
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("zembrisk_");
const QString kCatalogueSuffix = QStringLiteral(".qm");

QString catalogueFile(const QString& code)
{
    return kCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + code + kCatalogueSuffix;
}

QString& currentLanguage()
{
    static QString language = kEnglish;
    return language;
}

// "de_AT.UTF-8@euro": "de_AT", then "de"; nothing for "C" and "POSIX".
QStringList candidates(QString code)
{
    code = code.section(QLatin1Char('.'), 0, 0)
               .section(QLatin1Char('@'), 0, 0)
               .replace(QLatin1Char('-'), QLatin1Char('_'));
    if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return {};
    QStringList result{code};
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (language != code)
        result.append(language);
    return result;
}

// The language a code names: one with a catalogue, "en", or empty when the
// code names neither (the next setting is asked then). A language whose
// catalogue is of one country only is that catalogue for the others too:
// "pt" and "pt_PT" read the Brazilian texts rather than English.
QString languageOf(const QString& code, const std::function<bool(const QString&)>& hasCatalogue)
{
    const QStringList tried = candidates(code);
    for (const QString& candidate : tried) {
        if (candidate != kEnglish && hasCatalogue(candidate))
            return candidate;
        if (candidate == kEnglish)
            return kEnglish;
    }
    if (tried.isEmpty())
        return {};
    // The language's usual country, as the locale data has it ("pt_BR").
    const QString usual = QLocale(tried.constLast()).name();
    if (!tried.contains(usual) && usual.startsWith(tried.constLast() + QLatin1Char('_')) && hasCatalogue(usual))
        return usual;
    return {};
}

QTranslator*& programTranslator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

QTranslator*& toolkitTranslator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

void removeTranslator(QTranslator*& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
}

// Installs the catalogue `name` of `folder`; false when there is none.
bool installTranslator(QTranslator*& translator, const QString& name, const QString& folder)
{
    auto* loaded = new QTranslator;
    if (!loaded->load(name, folder) || !QCoreApplication::installTranslator(loaded)) {
        delete loaded;
        return false;
    }
    translator = loaded;
    return true;
}

}  // namespace

// The order a desktop's own programs follow (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG; LANGUAGE not at all in the C locale). QLocale::uiLanguages() is not used for it: the Qt of
// this platform (6.4) reads only LANGUAGE when that is set, so a LANGUAGE
// that names no language of ours would hide the LC_ALL or LANG after it, and
// the environment could not be handed in for the tests.
QString chooseLanguage(const QString& requested, const Environment& environment,
                       const std::function<bool(const QString& code)>& hasCatalogue)
{
    if (!requested.isEmpty()) {
        const QString language = languageOf(requested, hasCatalogue);
        return language.isEmpty() ? kEnglish : language;
    }
    // The locale of messages: the first of LC_ALL, LC_MESSAGES and LANG set.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    // As gettext does, LANGUAGE counts only beside a locale other than C:
    // whoever sets the C locale (or none) asks for the program's own texts.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return kEnglish;
    for (const QString& code : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (const QString language = languageOf(code, hasCatalogue); !language.isEmpty())
            return language;
    }
    const QString language = languageOf(locale, hasCatalogue);
    return language.isEmpty() ? kEnglish : language;
}

bool isLanguageCode(const QString& code)
{
    // language[_territory][.codeset][@modifier], each part of letters and
    // digits of a bounded length: read by hand, as the program starts with
    // it and a regular expression engine would cost the start-up its memory.
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto isAsciiAlnum = [&](QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); };
    qsizetype at = 0;
    // A run of at most `most` characters that `allowed` takes, at least one.
    const auto run = [&](auto allowed, qsizetype most) {
        const qsizetype from = at;
        while (at < code.size() && allowed(code[at]))
            ++at;
        return at > from && at - from <= most;
    };
    if (!run(isAsciiLetter, 8))
        return false;
    if (at < code.size() && (code[at] == u'_' || code[at] == u'-')) {
        ++at;
        if (!run(isAsciiAlnum, 8))
            return false;
    }
    if (at < code.size() && code[at] == u'.') {
        ++at;
        if (!run([&](QChar c) { return isAsciiAlnum(c) || c == u'_' || c == u'-'; }, 20))
            return false;
    }
    if (at < code.size() && code[at] == u'@') {
        ++at;
        if (!run(isAsciiAlnum, 20))
            return false;
    }
    return at == code.size();
}

bool hasCatalogue(const QString& code)
{
    return isLanguageCode(code) && QFile::exists(catalogueFile(code));
}

QStringList catalogueLanguages()
{
    QStringList codes;
    const QStringList files
        = QDir(kCatalogueFolder).entryList({kCataloguePrefix + QLatin1Char('*') + kCatalogueSuffix}, QDir::Files);
    for (const QString& file : files) {
        const QString code = file.sliced(kCataloguePrefix.size()).chopped(kCatalogueSuffix.size());
        if (isLanguageCode(code))
            codes.append(code);
    }
    codes.sort();
    return codes;
}

QString nativeLanguageName(const QString& code)
{
    // Each catalogue names its language (the locale's own names say "español
    // de España" and "American English"); read from the catalogue itself.
    static const struct {
        const char* source;
        const char* comment;
    } kName = QT_TRANSLATE_NOOP3("platform", "English", "this language's name, in itself");
    QTranslator catalogue;
    if (hasCatalogue(code) && catalogue.load(catalogueFile(code))) {
        const QString name = catalogue.translate("platform", kName.source, kName.comment);
        if (!name.isEmpty())
            return name;
    }
    if (code == kEnglish)
        return QString::fromLatin1(kName.source);
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    return name.isEmpty() ? code : locale.toUpper(name.left(1)) + name.mid(1);
}

void useLanguage(const QString& code)
{
    forms::translateRulesWithQt();
    removeTranslator(programTranslator());
    removeTranslator(toolkitTranslator());
    currentLanguage() = kEnglish;
    // Dates and paper follow the system's conventions, unless the texts are
    // in another language: then that language's (a German sheet is dated in
    // German). English leaves the locale alone unless another language
    // changed it before.
    static bool localeChanged = false;
    if (code != kEnglish && QLocale::system().language() != QLocale(code).language()) {
        QLocale::setDefault(QLocale(code));
        localeChanged = true;
    } else if (localeChanged) {
        QLocale::setDefault(QLocale::system());
        localeChanged = false;
    }
    if (code == kEnglish || !installTranslator(programTranslator(), kCataloguePrefix + code, kCatalogueFolder))
        return;
    // The toolkit's own buttons and dialogs, where the system has them.
    installTranslator(toolkitTranslator(), QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    currentLanguage() = code;
}

QString uiLanguage()
{
    return currentLanguage();
}

QString localisedFileName(const QString& fileName)
{
    if (currentLanguage() == kEnglish)
        return {};
    const QFileInfo info(fileName);
    return info.completeBaseName() + QLatin1Char('_') + currentLanguage()
        + (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
}

}  // namespace platform
