// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HtmlNesting.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Expects `name` in lower case, since the list is compared case-sensitively; htmlNesting lowers
// each tag name before it asks.
bool isVoidElement(const QString& name)
{
    static const QStringList voids{
        QStringLiteral("area"),  QStringLiteral("base"), QStringLiteral("br"),    QStringLiteral("col"),
        QStringLiteral("embed"), QStringLiteral("hr"),   QStringLiteral("img"),   QStringLiteral("input"),
        QStringLiteral("link"),  QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr"),
    };
    return voids.contains(name);
}

// The elements a new `name` closes when one of them is the innermost open element.
QStringList closedBy(const QString& name)
{
    if (name == QLatin1String("p") || name == QLatin1String("li"))
        return {name};
    if (name == QLatin1String("dt") || name == QLatin1String("dd"))
        return {QStringLiteral("dt"), QStringLiteral("dd")};
    if (name == QLatin1String("td") || name == QLatin1String("th"))
        return {QStringLiteral("td"), QStringLiteral("th")};
    // A new row ends an open cell first and then the row around it, which takes two pops in the
    // caller's loop.
    if (name == QLatin1String("tr"))
        return {QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("tr")};
    return {};
}

// The index just past the '>' that ends the tag starting at `from`, quotes respected.
qsizetype tagEnd(QStringView html, qsizetype from)
{
    // A null quote means outside any quoted value; inside one, only the same quote character ends
    // it, so the '>' in title="a>b" is passed over.
    QChar quote;
    for (qsizetype i = from; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    // An unfinished tag takes up the rest of the text, which ends the caller's scan.
    return html.size();
}

}  // namespace

bool withinLimits(const HtmlNesting& nesting, const HtmlLimits& limits)
{
    return nesting.elements <= limits.elements && nesting.tables <= limits.tables && nesting.cells <= limits.cells;
}

HtmlNesting htmlNesting(QStringView html, const HtmlLimits& limits)
{
    // `elements` and `tables` hold the greatest depth reached, while `cells` is a running total
    // that closing tags never lower.
    HtmlNesting deepest;
    std::vector<QString> open;
    int tables = 0;
    // Every removal from `open` goes through here, so that `tables` stays equal to the number of
    // open table elements.
    auto pop = [&open, &tables] {
        if (open.back() == QLatin1String("table"))
            --tables;
        open.pop_back();
    };
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringView rest = html.mid(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const bool closing = rest.size() > 1 && rest[1] == QLatin1Char('/');
        qsizetype nameEnd = i + (closing ? 2 : 1);
        while (nameEnd < html.size() && html[nameEnd].isLetterOrNumber())
            ++nameEnd;
        const QString name = html.mid(i + (closing ? 2 : 1), nameEnd - i - (closing ? 2 : 1)).toString().toLower();
        const qsizetype end = tagEnd(html, nameEnd);
        // The test on `end` matters for a lone '<' as the whole text: `end` is then 1, and the
        // index would be -1.
        const bool selfClosed = end >= 2 && html[end - 2] == QLatin1Char('/');
        // Moved on before any of the branches below, so each of them makes progress.
        i = end;
        if (name.isEmpty())
            continue;  // <!DOCTYPE>, <?...?> or a stray '<'
        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), name);
            if (match != open.rend()) {
                // The index of the matching element, which is popped too: with table, tr, td open,
                // </tr> gives 2 - 1 = 1 and only table stays. A closing tag without a match
                // changes nothing.
                const auto keep = static_cast<std::size_t>(open.rend() - match) - 1;
                while (open.size() > keep)
                    pop();
            }
            continue;
        }
        if (isVoidElement(name) || selfClosed)
            continue;
        const QStringList closes = closedBy(name);
        // Stops at the first element not in the list, so a tr in an inner table leaves the outer
        // table's row and cell open.
        while (!open.empty() && closes.contains(open.back()))
            pop();
        open.push_back(name);
        if (name == QLatin1String("table"))
            ++tables;
        if (name == QLatin1String("td") || name == QLatin1String("th"))
            ++deepest.cells;
        deepest.elements = std::max(deepest.elements, static_cast<int>(open.size()));
        deepest.tables = std::max(deepest.tables, tables);
        // The counts may be partial here, but one already exceeds its limit, so the caller's
        // withinLimits with the same limits still fails.
        if (!withinLimits(deepest, limits))
            break;
        if (name == QLatin1String("script") || name == QLatin1String("style")) {
            // Their text is not markup: skip to the closing tag.
            const qsizetype close = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            // Left on the '<' of the closing tag, so that the next round pops the element.
            i = close < 0 ? html.size() : close;
        }
    }
    return deepest;
}

}  // namespace platform
