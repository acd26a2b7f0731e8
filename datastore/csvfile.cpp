#include "datastore/csvfile.h"

#include "datastore/recordtables.h"
#include "datastore/repeatedvalues.h"
#include "datastore/userfile.h"

#include <QFile>
#include <QStringConverter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Splits decoded text, handed over piece by piece as the file is read, into
// rows of fields. Unquoted text follows the plain format exactly: a row ends at
// LF, a CR right before that LF goes with it, a CR elsewhere stays, and fields
// are split on every ",". A field that begins with a double quote and has a
// closing quote runs to that quote, with "" standing for one quote, and may
// hold "," and line breaks; its closing quote must end the field. A row
// without any character is an empty line and yields nothing.
class RowSplitter
{
public:
    // Hands every row the text completes to onRow(const QVector<QString> &);
    // last: no text follows.
    template <typename OnRow>
    void feed(const QString &piece, bool last, OnRow onRow)
    {
        QString text = std::move(m_pending);
        m_pending = QString();
        text += piece;
        const QChar *const data = text.constData();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype fieldStart = i;
            QString field;
            if (data[i] == QLatin1Char('"')) {
                qsizetype close = -1;
                switch (closingQuote(data, n, i, last, close)) {
                case Quote::NeedMore:
                    keep(text, fieldStart);
                    return;
                case Quote::Closed:
                    field = QString(data + i + 1, close - i - 1);
                    field.replace(QLatin1String("\"\""), QLatin1String("\""));
                    m_rowHasContent = true;
                    i = close + 1;
                    break;
                case Quote::Ordinary:
                    break;
                }
            }
            // The rest of the field is plain text up to "," or LF; a long one is
            // searched once, not again with every piece.
            qsizetype end = std::max(i, fieldStart + m_plainSearched);
            m_plainSearched = 0;
            while (end < n && data[end] != QLatin1Char(',') && data[end] != QLatin1Char('\n'))
                ++end;
            if (end == n && !last) {
                m_plainSearched = end - fieldStart;
                keep(text, fieldStart);
                return;
            }
            qsizetype length = end - i;
            if (end < n && data[end] == QLatin1Char('\n') && length > 0 && data[end - 1] == QLatin1Char('\r'))
                --length;
            if (length > 0)
                field += QStringView(data + i, length);
            if (end == n) {
                endRow(field, onRow);
                return;
            }
            if (data[end] == QLatin1Char(',')) {
                m_fields.append(field);
                m_rowHasContent = true;
            } else {
                endRow(field, onRow);
            }
            i = end + 1;
        }
        // The text ended at the start of a field.
        if (last)
            endRow(QString(), onRow);
    }

private:
    enum class Quote { Closed, Ordinary, NeedMore };

    // Whether the quote at start opens a quoted field: Closed, with close at its
    // closing quote; Ordinary when it has none; NeedMore when the text so far
    // cannot tell.
    Quote closingQuote(const QChar *data, qsizetype n, qsizetype start, bool last, qsizetype &close)
    {
        // A long quoted field is searched once, not again with every piece.
        qsizetype j = std::max(start + 1, start + m_quoteSearched);
        m_quoteSearched = 0;
        while (j < n) {
            if (data[j] != QLatin1Char('"')) {
                ++j;
                continue;
            }
            const qsizetype after = j + 1;
            if (after == n && !last)
                return needMore(start, j);
            if (after < n && data[after] == QLatin1Char('"')) {
                j += 2;
                continue;
            }
            // Only a quote that ends the field closes it; anything else is an
            // unquoted value that happens to start with a quote.
            if (after == n || data[after] == QLatin1Char(',') || data[after] == QLatin1Char('\n')) {
                close = j;
                return Quote::Closed;
            }
            if (data[after] != QLatin1Char('\r'))
                return Quote::Ordinary;
            if (after + 1 == n) {
                if (!last)
                    return needMore(start, j);
                close = j;
                return Quote::Closed;
            }
            if (data[after + 1] != QLatin1Char('\n'))
                return Quote::Ordinary;
            close = j;
            return Quote::Closed;
        }
        return last ? Quote::Ordinary : needMore(start, n);
    }

    // Keeps the text from the start of the field that is not complete yet.
    void keep(QString &text, qsizetype fieldStart)
    {
        if (fieldStart == 0)
            m_pending = std::move(text);
        else
            m_pending = text.mid(fieldStart);
    }

    Quote needMore(qsizetype start, qsizetype searched)
    {
        m_quoteSearched = searched - start;
        return Quote::NeedMore;
    }

    template <typename OnRow>
    void endRow(const QString &field, OnRow onRow)
    {
        if (m_rowHasContent || !field.isEmpty()) {
            m_fields.append(field);
            onRow(std::as_const(m_fields));
        }
        m_fields.clear();
        m_rowHasContent = false;
    }

    QString m_pending;             // the text from the start of a field not complete yet
    qsizetype m_quoteSearched = 0; // how far into it a quoted field was searched for its closing quote
    qsizetype m_plainSearched = 0; // how far into it a plain field was searched for its end
    QVector<QString> m_fields;     // the row's complete fields
    bool m_rowHasContent = false;
};

bool needsQuotes(const QString &value)
{
    return value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))
           || value.startsWith(QLatin1Char('"'));
}

QString quoted(const QString &value)
{
    QString inner = value;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
} // namespace

bool readCsvFile(InfoList &list, const QStringList &keys, const QString &path, const ProgressFunction &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read and split piece by piece: a large file never lies in memory whole,
    // neither as bytes nor as text, only as the records it yields.
    constexpr qint64 pieceSize = 1 << 20;
    const qint64 total = file.size();
    qint64 done = 0;
    if (progress)
        progress(0, total);
    QByteArray bytes = file.read(pieceSize);
    // A byte-order mark names the encoding (spreadsheet programs write one with their UTF-8 and UTF-16
    // files) and is not part of the header; without one the file is in the system's encoding.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::System));
    RowSplitter splitter;
    bool header = true;
    // The keys the header names, once each and in the order a record holds
    // them, with the column each is read from and the values repeated in it.
    struct Column
    {
        QString key;
        int column;
        RepeatedValues repeated;
    };
    std::vector<Column> columns;
    const auto onRow = [&](const QVector<QString> &fields) {
        if (header) {
            const QStringList names(fields.cbegin(), fields.cend());
            for (const QString &key : keys) {
                const int column = indexOfNoCase(names, key);
                if (column < 0)
                    continue;
                const auto at = std::lower_bound(columns.begin(), columns.end(), key,
                                                 [](const Column &c, const QString &k) { return c.key < k; });
                if (at != columns.end() && at->key == key)
                    at->column = column;
                else
                    columns.insert(at, Column{key, column, {}});
            }
            header = false;
            return;
        }
        InfoMap::Entries entries;
        entries.reserve(qsizetype(columns.size()));
        for (Column &c : columns) {
            if (c.column < fields.size())
                entries.append({c.key, c.repeated.shared(fields.at(c.column))});
        }
        if (!entries.isEmpty())
            list.append(InfoMap::fromSorted(std::move(entries)));
    };
    while (!bytes.isEmpty()) {
        done += bytes.size();
        splitter.feed(decoder.decode(bytes), false, onRow);
        if (progress)
            progress(std::min(done, total), total);
        bytes = file.read(pieceSize);
    }
    splitter.feed(QString(), true, onRow);
    file.close();
    return true;
}

bool writeCsvFile(const InfoList &list, const QStringList &keys, const QString &path, const ProgressFunction &progress)
{
    // Written beside the chosen name and put in place whole: an export that fails or is cut off
    // leaves the file that was there, never one that ends early at a record boundary.
    PendingFile pending(path);
    if (!pending.begin())
        return false;
    QFile file(pending.path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringEncoder encoder(QStringConverter::System);
    const QString lineEnd = QStringLiteral("\r\n");
    auto writeLine = [&](const QString &line) {
        const QByteArray bytes = encoder.encode(line + lineEnd);
        return file.write(bytes) == bytes.size();
    };
    bool written = writeLine(keys.join(QLatin1Char(',')));
    for (auto record = list.cbegin(); written && record != list.cend(); ++record) {
        if (progress && (record - list.cbegin()) % 4096 == 0)
            progress(record - list.cbegin(), list.size());
        QStringList fields;
        fields.reserve(keys.size());
        for (const QString &key : keys) {
            const QString value = record->getValue(key, QString());
            fields.append(needsQuotes(value) ? quoted(value) : value);
        }
        written = writeLine(fields.join(QLatin1Char(',')));
    }
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    return written && pending.commit();
}

namespace SettingsCsvColumns {
QStringList groups()
{
    return RecordTables::table(RecordKind::Group).csvColumns;
}

QStringList employees()
{
    return RecordTables::table(RecordKind::Staff).csvColumns;
}

QStringList shifts()
{
    return RecordTables::table(RecordKind::Shift).csvColumns;
}

QStringList permanentSchedules()
{
    return RecordTables::table(RecordKind::PermanentSchedule).csvColumns;
}

QStringList holidays()
{
    return RecordTables::table(RecordKind::Holiday).csvColumns;
}

QStringList vacations()
{
    return RecordTables::table(RecordKind::Vacation).csvColumns;
}

QStringList locks()
{
    return RecordTables::table(RecordKind::Lock).csvColumns;
}
} // namespace SettingsCsvColumns
