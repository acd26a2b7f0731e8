#include "datastore/csvfile.h"

#include "datastore/recordtables.h"
#include "datastore/userfile.h"

#include <QFile>
#include <QStringConverter>

namespace {
using Row = QStringList;

// Splits the decoded text into rows of fields. Unquoted text follows the plain
// format exactly: a row ends at LF, a CR right before that LF goes with it, a CR
// elsewhere stays, and fields are split on every ",". A field that begins with a
// double quote and has a closing quote runs to that quote, with "" standing for
// one quote, and may hold "," and line breaks; its closing quote must end the
// field. A row without any character is an empty line and yields nothing.
QList<Row> parseRows(const QString &text)
{
    QList<Row> rows;
    Row row;
    QString field;
    bool rowHasContent = false;
    const qsizetype n = text.size();
    qsizetype i = 0;

    auto endField = [&] {
        row.append(field);
        field.clear();
    };
    auto endRow = [&] {
        if (rowHasContent || !field.isEmpty()) {
            endField();
            rows.append(row);
        }
        row.clear();
        field.clear();
        rowHasContent = false;
    };
    // Index of the quote that closes a quoted field opened at start, else -1.
    auto closingQuote = [&](qsizetype start) -> qsizetype {
        qsizetype j = start + 1;
        while (j < n) {
            if (text.at(j) == QLatin1Char('"')) {
                if (j + 1 < n && text.at(j + 1) == QLatin1Char('"')) {
                    j += 2;
                    continue;
                }
                // Only a quote that ends the field closes it; anything else is an
                // unquoted value that happens to start with a quote.
                const qsizetype after = j + 1;
                if (after == n || text.at(after) == QLatin1Char(',') || text.at(after) == QLatin1Char('\n')
                    || (text.at(after) == QLatin1Char('\r')
                        && (after + 1 == n || text.at(after + 1) == QLatin1Char('\n'))))
                    return j;
                return -1;
            }
            ++j;
        }
        return -1;
    };

    bool atFieldStart = true;
    while (i < n) {
        const QChar c = text.at(i);
        if (atFieldStart && c == QLatin1Char('"')) {
            const qsizetype close = closingQuote(i);
            if (close >= 0) {
                for (qsizetype j = i + 1; j < close; ++j) {
                    field.append(text.at(j));
                    if (text.at(j) == QLatin1Char('"'))
                        ++j; // the second quote of a doubled pair
                }
                rowHasContent = true;
                atFieldStart = false;
                i = close + 1;
                continue;
            }
            // No closing quote: the quote is an ordinary character.
        }
        atFieldStart = false;
        if (c == QLatin1Char('\n')) {
            if (field.endsWith(QLatin1Char('\r')) && i > 0 && text.at(i - 1) == QLatin1Char('\r'))
                field.chop(1);
            endRow();
            atFieldStart = true;
        } else if (c == QLatin1Char(',')) {
            rowHasContent = true;
            endField();
            atFieldStart = true;
        } else {
            field.append(c);
        }
        ++i;
    }
    endRow();
    return rows;
}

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

bool readCsvFile(InfoList &list, const QStringList &keys, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // A byte-order mark names the encoding (spreadsheet programs write one with their UTF-8 and UTF-16
    // files) and is not part of the header; without one the file is in the system's encoding.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::System));
    const QList<Row> rows = parseRows(decoder.decode(bytes));
    if (rows.isEmpty())
        return true;

    const Row &header = rows.first();
    QList<int> columns;
    for (const QString &key : keys)
        columns.append(indexOfNoCase(header, key));

    for (qsizetype r = 1; r < rows.size(); ++r) {
        const Row &fields = rows.at(r);
        InfoMap record;
        bool any = false;
        for (int k = 0; k < keys.size(); ++k) {
            const int column = columns.at(k);
            if (column >= 0 && column < fields.size()) {
                record.setValue(keys.at(k), fields.at(column));
                any = true;
            }
        }
        if (any)
            list.append(record);
    }
    return true;
}

bool writeCsvFile(const InfoList &list, const QStringList &keys, const QString &path)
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
