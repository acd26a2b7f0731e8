#pragma once

#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// A PDF report read back with poppler's tools as a reader of the paper sees it:
// the page count (pdfinfo), the text of each page in reading layout and the
// box of every word (pdftotext).
struct Word
{
    QRectF box;
    QString text;
};

struct Rendered
{
    bool ok = false;
    int pages = 0;
    QStringList pageText; // page i + 1
    QVector<QVector<Word>> words;
    QSizeF pageSize;

    // How often token stands on the page as a word of its own.
    int count(int page, const QString &token) const;
    int countAll(const QString &token) const;
    // How often text stands as a word of its own on any page, by the word boxes: a word
    // that the reading layout sets next to its neighbour's across a column rule still counts.
    int wordCount(const QString &text) const;
    const Word *find(int page, const QString &text) const;
    // The last line of the page's text, trimmed: the footer.
    QString lastLine(int page) const;
};

Rendered readBack(const QString &file);
// Every employee id the stored schedule assigns from .. to (only person's when
// given), once per assignment: what a report of the range must put on paper.
// {"query failed"} when the rows cannot be read.
QStringList storedAssignments(const QDate &from, const QDate &to, const QString &person = QString());
// Empty when every word lies on the paper and no two words cover each other,
// else the first fault found.
QString layoutFault(const Rendered &r);
