#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

#include <utility>

namespace {
const int kCheckLimit = 10;

QString pairKey(const QString &a, const QString &b)
{
    return a + QChar(0x1f) + b;
}
} // namespace

QString ScheduleEngine::readFailureText() const
{
    return QCoreApplication::translate("ScheduleEngine", "The plan could not be read: %1").arg(m_store.lastErrorText());
}

CheckMessages ScheduleEngine::checkSchedule(const ViewState &view, bool repair)
{
    const RepairResult result = repair ? repairSchedule(view) : checkCycle(view);
    if (!repair && !result.ok())
        return CheckMessages{result.message};
    CheckMessages messages = result.problems;
    if (!result.ok())
        messages.append(result.message);
    return messages;
}

RepairResult ScheduleEngine::checkCycle(const ViewState &view)
{
    RepairResult result;
    QString readFailure;
    result.problems = walkSchedule(view, false, nullptr, &readFailure);
    if (!readFailure.isEmpty()) {
        result.outcome = CommandResult::Failed;
        result.message = readFailure;
        result.problems.clear();
    }
    return result;
}

RepairResult ScheduleEngine::repairSchedule(const ViewState &view)
{
    RepairResult result;
    bool stored = true;
    QString readFailure;
    result.problems = walkSchedule(view, true, &stored, &readFailure);
    if (!readFailure.isEmpty()) {
        // Mending what was only partly read could take employees out for reasons that
        // do not hold: nothing is stored.
        result.outcome = CommandResult::Failed;
        result.message = readFailure;
        result.problems.clear();
        return result;
    }
    if (!stored) {
        result.outcome = CommandResult::Failed;
        result.message = QCoreApplication::translate("ScheduleEngine", "Save schedule failed when repair it!");
    }
    result.refresh = true;
    return result;
}

CheckMessages ScheduleEngine::walkSchedule(const ViewState &view, bool repair, bool *stored, QString *readFailure)
{
    CheckMessages messages;
    if (m_cycleDates.isEmpty())
        return messages;

    ScheduleDatabase &db = m_store;
    // Without the holidays or vacations every rule that needs them would pass.
    if (!loadHolidays() || !loadVacations()) {
        *readFailure = readFailureText();
        return messages;
    }

    const int dateCount = int(m_cycleDates.size());
    QVector<QString> dateTexts(dateCount);
    QVector<bool> holiday(dateCount);
    for (int k = 0; k < dateCount; ++k) {
        dateTexts[k] = m_cycleDates.at(k).toString(QStringLiteral("yyyy-MM-dd"));
        holiday[k] = isHoliday(m_cycleDates.at(k));
    }

    // The local staff list of the walk, keyed by group and id; each entry
    // carries the dates on which the employee was already met.
    QHash<QString, int> cacheIndex;
    const InfoList &cache = db.staffs;
    for (int i = 0; i < cache.size(); ++i) {
        const QString key = pairKey(cache.at(i).getValue(Keys::GroupName), cache.at(i).getValue(Keys::Id));
        if (!cacheIndex.contains(key))
            cacheIndex.insert(key, i);
    }
    QHash<QString, int> localIndex;
    QVector<QVector<bool>> dayMarks;

    const QString noneText = QCoreApplication::translate("ScheduleEngine", "<None>");
    const bool filter = view.groupFilterActive();
    InfoList changed;
    InfoList rows;
    QHash<QString, int> rowIndex;
    QString loadedGroup;
    bool loaded = false;

    auto add = [&](const QString &text) {
        messages.append(text);
        return !repair && messages.size() >= kCheckLimit;
    };

    for (const InfoMap &schedule : db.permanentSchedules) {
        const QString group = schedule.getValue(Keys::GroupName);
        if (filter && group != view.group)
            continue;
        if (!loaded || group != loadedGroup) {
            rows.clear();
            rowIndex.clear();
            if (!db.getScheduleInfo(rows,
                                    RecordFilter::dateRangeInGroup(m_cycleDates.first(), m_cycleDates.last(), group))) {
                // Rows that could not be read are not rows that are missing.
                *readFailure = readFailureText();
                return messages;
            }
            for (int i = 0; i < rows.size(); ++i) {
                const InfoMap &row = rows.at(i);
                if (row.getValue(Keys::GroupName) != group)
                    continue;
                const QString key = pairKey(row.getValue(Keys::Date), row.getValue(Keys::ShiftName));
                if (!rowIndex.contains(key))
                    rowIndex.insert(key, i);
            }
            loadedGroup = group;
            loaded = true;
        }
        if (rows.isEmpty())
            continue;

        const QString shift = schedule.getValue(Keys::ShiftName);
        const QString groupText = group.isEmpty() ? noneText : group;
        const QString dayStaffNum = schedule.getValue(Keys::DayStaffNum);

        for (int k = 0; k < dateCount; ++k) {
            const QDate &date = m_cycleDates.at(k);
            const QString &dateText = dateTexts.at(k);
            const int r = rowIndex.value(pairKey(dateText, shift), -1);
            InfoMap row = r >= 0 ? rows.at(r) : InfoMap();
            QStringList staff = StaffSelection::ids(row.getValue(Keys::Staffs));
            bool staffChanged = false;

            if (holiday.at(k)) {
                if (!staff.isEmpty()) {
                    if (repair) {
                        staff.clear();
                        staffChanged = true;
                    } else if (add(QCoreApplication::translate(
                                       "ScheduleEngine",
                                       "Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. "
                                       "Do not require employees,don't assign employees work for that day")
                                       .arg(dateText, groupText, shift))) {
                        return messages;
                    }
                }
            } else {
                const int need = neededOn(dayStaffNum, date);
                for (int i = 0; i < staff.size();) {
                    const QString id = staff.at(i);
                    const QString key = pairKey(group, id);
                    int local = localIndex.value(key, -1);
                    if (local < 0 && cacheIndex.contains(key)) {
                        local = int(dayMarks.size());
                        localIndex.insert(key, local);
                        dayMarks.append(QVector<bool>(dateCount, false));
                    }
                    QString problem;
                    if (local < 0) {
                        problem = QCoreApplication::translate(
                            "ScheduleEngine",
                            "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn't exist,don't assign the employee");
                    } else if (onVacation(m_vacationIndex.value(id), date)) {
                        problem = QCoreApplication::translate(
                            "ScheduleEngine",
                            "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can't be assigned");
                    } else if (dayMarks.at(local).at(k)) {
                        problem = QCoreApplication::translate(
                            "ScheduleEngine",
                            "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can't be assigned to more than one shift");
                    } else {
                        dayMarks[local][k] = true;
                    }
                    if (!problem.isEmpty()) {
                        if (repair) {
                            staff.removeAt(i);
                            staffChanged = true;
                            continue;
                        }
                        if (add(problem.arg(dateText, groupText, shift, id)))
                            return messages;
                    }
                    ++i;
                }

                const int count = int(staff.size());
                if (need == 0) {
                    if (!staff.isEmpty()) {
                        if (repair) {
                            staff.clear();
                            staffChanged = true;
                        } else if (add(QCoreApplication::translate("ScheduleEngine",
                                                                   "Date:[%1]Group:[%2]Shift:[%3]. Do not require "
                                                                   "employees,don't assign employees work for that day")
                                           .arg(dateText, groupText, shift))) {
                            return messages;
                        }
                    }
                } else if (need > 0 && count != need) {
                    if (repair && count > need) {
                        while (staff.size() > need)
                            staff.removeLast();
                        staffChanged = true;
                    } else {
                        const QString tail = count < need
                                                 ? QCoreApplication::translate("ScheduleEngine", "less than need")
                                                 : QCoreApplication::translate("ScheduleEngine", "more than need");
                        const QString text =
                            QCoreApplication::translate("ScheduleEngine",
                                                        "Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 "
                                                        "employees were assigned work for that day,")
                                .arg(dateText, groupText, shift, QString::number(need), QString::number(count))
                            + tail;
                        if (add(text))
                            return messages;
                    }
                }
            }

            if (repair && staffChanged && row.getValue(Keys::InfoType) == QLatin1String("schedule")) {
                row.setValue(Keys::Staffs, StaffSelection::join(staff));
                changed.append(row);
            }
        }
    }

    if (repair && !db.updateScheduleInfo(changed) && stored)
        *stored = false;
    return messages;
}
