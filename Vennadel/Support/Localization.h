#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the user interface, chosen once at start from the "language" setting. It decides which
// translation tables answer tr() in the whole process (the core's CoreText texts included, and Qt's own dialog
// and editing texts), and the default QLocale that formats numbers and dates. Texts without a translation show
// their English source. All members are static and run on the main thread before the first window exists; the
// language does not change while the application runs.
class Localization
{
public:
    // The offered interface languages, in this order: "en", "de", "ru", "zh-Hans".
    static const QStringList &languages();
    // A language's name as written in that language ("English", "Deutsch", "Русский", "简体中文"); empty for a code
    // that is not offered.
    static QString nativeName(const QString &code);

    // The offered language that best fits a list of preferred languages, most wanted first, as the system gives
    // them ("de-AT", "zh-Hans-CN", "zh_CN", "ru-RU"): the first preference whose language is offered wins; Chinese
    // counts only in the simplified script (zh, zh-Hans, zh-CN, zh-SG, zh-MY). "en" when none fits.
    static QString match(const QStringList &preferences);
    // The language for a setting: the setting itself when it is an offered code (compared exactly), otherwise
    // (for "system" and anything unknown) the match of the preferences.
    static QString choose(const QString &setting, const QStringList &preferences);

    // Chooses the language for `setting` with the user's preferred languages (QLocale::system().uiLanguages(),
    // which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG), installs its tables and sets the default locale.
    // Needs the application object. Cannot fail: a missing table leaves those texts in English.
    static void setUp(const QString &setting);
    static void setUp(const QString &setting, const QStringList &preferences);
    // Back to the state before setUp(): English, no tables installed, the default locale as it was.
    static void reset();

    // The language in use: "en" until setUp() runs.
    static QString language();
    // The locale that formats numbers and dates for the language in use (also QLocale's default after setUp()):
    // the system's own locale when it is of that language (so de-AT or en-GB formats stay), else the language's
    // main one (de-DE, ru-RU, zh-CN, en-US).
    static QLocale locale();

    // Whether Qt's own translations for the language in use were found on the system (the "qt6-translations-l10n"
    // package). Without them the standard button, editing and key texts still come from our own table.
    static bool hasSystemQtTranslations();
};
