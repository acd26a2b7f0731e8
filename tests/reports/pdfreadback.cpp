/*
 * Turns a PDF into plain values a test can compare, by running pdfinfo and pdftotext as child
 * processes and picking their output apart with regular expressions. readBack has to come first:
 * it fills a Rendered, and the lookups and layoutFault then work on that copy without touching the
 * PDF again. Page arguments count from 1 while the lists behind them count from 0.
 * storedAssignments gives the other side of a comparison, the employee ids read straight from the
 * schedule table.
 */
#include "tests/reports/pdfreadback.h"

#include "datastore/scheduledatabase.h"

#include <QSqlQuery>

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

int Rendered::count(int page, const QString &token) const
{
    // A word character or hyphen on either side rules a match out: "a1" is found in "a1,a3" but
    // not in "a12" or "a1-b". Escaping keeps signs such as "(" in token literal.
    const QRegularExpression re(QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(token)));
    int n = 0;
    // value() gives an empty string for a page that does not exist, so the count is then 0.
    auto it = re.globalMatch(pageText.value(page - 1));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

int Rendered::countAll(const QString &token) const
{
    int n = 0;
    for (int p = 1; p <= pages; ++p)
        n += count(p, token);
    return n;
}

int Rendered::wordCount(const QString &text) const
{
    int n = 0;
    for (const QVector<Word> &page : words)
        n += int(std::count_if(page.cbegin(), page.cend(), [&text](const Word &w) { return w.text == text; }));
    return n;
}

const Word *Rendered::find(int page, const QString &text) const
{
    if (page < 1 || page > words.size())
        return nullptr;
    for (const Word &w : words.at(page - 1)) {
        if (w.text == text)
            return &w;
    }
    return nullptr;
}

QString Rendered::lastLine(int page) const
{
    const QStringList lines = pageText.value(page - 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A program that does not start, runs over two minutes or exits with an error gives a null
    // string, which readBack sees as output without matches.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

Rendered readBack(const QString &file)
{
    Rendered r;
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (!pages.hasMatch())
        return r;
    r.pages = pages.captured(1).toInt();
    const QString all = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, so the split can leave an empty piece at the end.
    // Loops over the text therefore go by pages, not by the size of pageText.
    r.pageText = all.split(QChar(0x0c));
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList pageParts = html.split(QStringLiteral("</page>"));
    for (const QString &part : pageParts) {
        // The piece after the last closing page tag has no page size and is skipped, which keeps
        // words at one entry per page.
        const QRegularExpressionMatch pm = pageRe.match(part);
        if (!pm.hasMatch())
            continue;
        r.pageSize = QSizeF(pm.captured(1).toDouble(), pm.captured(2).toDouble());
        QVector<Word> words;
        auto it = wordRe.globalMatch(part);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            words << Word{box, m.captured(5)};
        }
        r.words << words;
    }
    // Fails when the second pdftotext run gave nothing, as words then has fewer entries than
    // pdfinfo counted pages.
    r.ok = r.words.size() == r.pages;
    return r;
}

// Nothing beyond the paper and no two words on top of one another.
QString layoutFault(const Rendered &r)
{
    for (int p = 0; p < r.words.size(); ++p) {
        const QVector<Word> &words = r.words.at(p);
        for (int i = 0; i < words.size(); ++i) {
            // Shrinking both boxes by 0.3 on each side lets neighbours touch or overlap by 0.5
            // without being reported.
            const QRectF a = words.at(i).box.adjusted(0.3, 0.3, -0.3, -0.3);
            if (a.left() < 0 || a.top() < 0 || a.right() > r.pageSize.width() || a.bottom() > r.pageSize.height())
                return QStringLiteral("page %1: \"%2\" off the paper").arg(p + 1).arg(words.at(i).text);
            for (int j = i + 1; j < words.size(); ++j) {
                if (a.intersects(words.at(j).box.adjusted(0.3, 0.3, -0.3, -0.3)))
                    return QStringLiteral("page %1: \"%2\" over \"%3\"")
                        .arg(p + 1)
                        .arg(words.at(i).text, words.at(j).text);
            }
        }
    }
    return QString();
}

QStringList storedAssignments(const QDate &from, const QDate &to, const QString &person)
{
    QStringList result;
    QSqlQuery query(getDatabase().db);
    // Dates in yyyy-MM-dd form sort as text in calendar order, so the string comparison selects
    // the range with both ends included.
    query.prepare(QStringLiteral("select staffs from t_schedule where date >= ? and date <= ?"));
    query.addBindValue(from.toString(QStringLiteral("yyyy-MM-dd")));
    query.addBindValue(to.toString(QStringLiteral("yyyy-MM-dd")));
    if (!query.exec())
        return {QStringLiteral("query failed")};
    while (query.next()) {
        for (const QString &id : StaffSelection::ids(query.value(0).toString())) {
            if (person.isEmpty() || id == person)
                result << id;
        }
    }
    return result;
}
