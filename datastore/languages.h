#pragma once

#include <QString>
#include <QStringList>

// The interface languages: the codes of the translation files and the choice stored
// in config.ini "language" (0 the system's language, 1 English, 2.. the codes below).

// "en", "de", "fr", "ja", "pl", "ru", "es", "it", "zh_cn", "zh_tw": the menu order after "<System Language>".
const QStringList &languageCodes();
// The code a system locale name (de_DE, zh_HK ...) asks for; empty for English and unknown languages.
QString localeLanguageCode(const QString &localeName);
// The code for a stored "language" value; 0 follows the locale name.
QString languageCode(int language, const QString &localeName);
// The code the stored choice gives on this system: what the window and the reports are shown in.
QString interfaceLanguageCode();
