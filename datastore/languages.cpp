/*
 * Turns the stored language choice, or the system locale when the choice is 0, into a translation
 * code. An empty result stands for English as well as for anything unknown.
 */
#include "datastore/languages.h"

#include "datastore/appsettings.h"

#include <QLocale>

const QStringList &languageCodes()
{
    static const QStringList codes{QStringLiteral("en"),   QStringLiteral("de"), QStringLiteral("fr"),
                                   QStringLiteral("ja"),   QStringLiteral("pl"), QStringLiteral("ru"),
                                   QStringLiteral("es"),   QStringLiteral("it"), QStringLiteral("zh_cn"),
                                   QStringLiteral("zh_tw")};
    return codes;
}

QString localeLanguageCode(const QString &localeName)
{
    const auto begins = [&localeName](const QString &prefix) {
        return localeName.startsWith(prefix, Qt::CaseInsensitive);
    };
    // Singapore writes simplified, Hong Kong and Macao traditional characters.
    if (begins(QStringLiteral("zh_SG")))
        return QStringLiteral("zh_cn");
    if (begins(QStringLiteral("zh_HK")) || begins(QStringLiteral("zh_MO")))
        return QStringLiteral("zh_tw");
    const QStringList &codes = languageCodes();
    // Starts behind "en", so "en_US" ends as empty text like an unknown language. "de_AT" gives
    // "de", and "zh_TW" finds "zh_tw" because case is ignored.
    for (int i = 1; i < codes.size(); ++i) {
        if (begins(codes.at(i)))
            return codes.at(i);
    }
    return QString();
}

QString languageCode(int language, const QString &localeName)
{
    if (language == 0)
        return localeLanguageCode(localeName);
    // Stored values lie one above the list index: 2 gives "de", 10 gives "zh_tw".
    if (language >= 2 && language <= languageCodes().size())
        return languageCodes().at(language - 1);
    return QString();
}

QString interfaceLanguageCode()
{
    return languageCode(SettingKeys::Language.value(), QLocale::system().name());
}
