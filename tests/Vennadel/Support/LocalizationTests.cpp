/*
 * Checks how the interface language is chosen and what follows from it: translated texts, Qt's own
 * buttons, plural forms, number and date formats, and key names. The choice is tested with plain
 * lists of language tags, its effects by setting up a language in this process and reading texts
 * back. Setting up a language changes state of the whole process, so the fixture resets it after
 * each of its tests. Choices that depend on the environment are made in a child process, which
 * runs one test of this same binary and prints its answer.
 */
#include "Base/CoreText.h"
#include "Config/Key.h"
#include "Config/Modifiers.h"
#include "Support/Localization.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Looks a text up under any context, including those of Qt. When no table has an entry, translate
// returns the source text, so a missing translation shows up as English.
QString qtText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// What "system" chooses in a process started with the given preferred languages (Qt reads them from the
// environment once per process, so each case gets a process of its own: this test binary, running only the
// LocalizationChild test, which answers on one line).
struct SystemChoice
{
    QString language;
    QString done; // a core text
    QString cancel; // Qt's standard button
    QString number; // 1234567 as the default locale writes it
    QString date; // 2026-12-30, short
};

// Carries the setting to the child and also marks it as the child: where the variable is unset,
// the LocalizationChild test skips itself.
constexpr const char *childVariable = "VENNADEL_LOCALIZATION_CHILD";

// A time-out, a non-zero exit code or the lack of a complete answer line gives a SystemChoice of
// empty strings, so the callers' comparisons fail and nothing hangs.
SystemChoice startedWith(const QString &setting, const QString &languages, const QString &locale)
{
    QProcess child;
    // Starts from a copy of this process's environment, so the child keeps what it needs to run;
    // the entries below replace inherited ones of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), setting);
    // LANGUAGE holds a list separated by colons, in order of preference. An empty one leaves the
    // choice to the locale, and LC_ALL overrides the other locale variables that may be inherited.
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // The child creates a widget, which needs a platform plugin; the offscreen one works without a
    // display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The filter keeps the child away from the tests that start children themselves. The repeat
    // count is given outright because GoogleTest would otherwise take it from an inherited
    // GTEST_REPEAT.
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=LocalizationChild.*"), QStringLiteral("--gtest_repeat=1") });
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    // GoogleTest reports its progress on the same output, so the answer is picked out by its
    // prefix.
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"ANSWER\t")) {
            const QStringList parts = line.split(u'\t');
            // The prefix and five values make six parts, as in ANSWER, de, Fertig, Abbrechen,
            // 1.234.567, 30.12.26, and they fill the fields in the order of their declaration. A
            // change to the printed line has to be made here and in SystemChoice too.
            if (parts.size() == 6)
                return { parts[1], parts[2], parts[3], parts[4], parts[5] };
        }
    }
    return {};
}

class LocalizationTest : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT as well, so a German or Russian setup does not leak into the next
    // test.
    void TearDown() override { Localization::reset(); }
};

} // namespace

TEST(LocalizationMatch, PicksTheFirstPreferenceOfAnOfferedLanguage)
{
    // The list is walked in order and the first tag that leads to an offered language wins: of
    // fr-FR, pt-BR and ru, the first two lead nowhere and the result is ru. German and Russian
    // match whatever the region, but for Chinese region and script decide: CN, SG or neither give
    // zh-Hans, while TW, HK or an explicit Hant are passed over, even in zh-Hant-CN. With no
    // match, or an empty list, the result is en.
    const struct
    {
        QStringList preferences;
        QString expected;
    } cases[] = {
        { { "de-AT", "en" }, "de" },
        { { "de-Latn-AT" }, "de" },
        { { "ru-RU", "en-US" }, "ru" },
        { { "fr-FR", "pt-BR", "ru" }, "ru" },
        { { "zh-Hans-CN" }, "zh-Hans" },
        { { "zh-CN", "zh-Hans-CN", "zh" }, "zh-Hans" },
        { { "zh_CN" }, "zh-Hans" },
        { { "zh-SG" }, "zh-Hans" },
        { { "zh" }, "zh-Hans" },
        { { "zh-TW", "zh-Hant-TW", "en-US" }, "en" },
        { { "zh-Hant-CN", "de" }, "de" },
        { { "zh-HK", "ru" }, "ru" },
        { { "en-GB", "de" }, "en" },
        { { "fr", "ja" }, "en" },
        { { "C" }, "en" },
        { {}, "en" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Localization::match(c.preferences), c.expected) << c.preferences.join(u',').toStdString();
}

TEST(LocalizationMatch, AnOfferedSettingWinsAndAnythingElseFollowsThePreferences)
{
    // A setting counts if it is exactly one of the offered codes; other values are treated like
    // "system". So "fr" leads to the preferences, where fr-FR is passed over and de-CH gives de.
    // "zh-CN" would match as a preference but not as a setting, and ends at en here.
    EXPECT_EQ(Localization::choose("de", { "ru-RU" }), "de");
    EXPECT_EQ(Localization::choose("zh-Hans", { "de" }), "zh-Hans");
    EXPECT_EQ(Localization::choose("en", { "ru-RU" }), "en");
    EXPECT_EQ(Localization::choose("system", { "ru-RU", "en" }), "ru");
    EXPECT_EQ(Localization::choose("DE", { "ru" }), "ru"); // compared exactly
    EXPECT_EQ(Localization::choose("fr", { "fr-FR", "de-CH" }), "de");
    EXPECT_EQ(Localization::choose("zh-CN", { "fr" }), "en");
    EXPECT_EQ(Localization::choose("", {}), "en");
}

TEST(LocalizationMatch, LanguagesAreOfferedInOrderUnderTheirOwnNames)
{
    EXPECT_EQ(Localization::languages(), QStringList({ "en", "de", "ru", "zh-Hans" }));
    EXPECT_EQ(Localization::nativeName("de"), "Deutsch");
    EXPECT_EQ(Localization::nativeName("ru"), "Русский");
    EXPECT_EQ(Localization::nativeName("zh-Hans"), "简体中文");
    // An empty name is the answer for a language that is not offered.
    EXPECT_TRUE(Localization::nativeName("fr").isEmpty());
}

TEST_F(LocalizationTest, GermanShowsOurTextsAndQtsDialogButtonsInGerman)
{
    // The preference is English, so German can come from the setting alone.
    Localization::setUp("de", { "en-US" });
    EXPECT_EQ(Localization::language(), "de");
    EXPECT_EQ(CoreText::tr("Move to Trash"), "In den Papierkorb verschieben");
    EXPECT_EQ(qtText("AppDelegate", "Open Configuration"), "Konfiguration öffnen");

    // Cancel gets its text from Qt and the added button from our own tables, so a single box
    // covers both sources.
    QMessageBox alert(QMessageBox::Warning, QStringLiteral("Vennadel"),
                      qtText("AppDelegate", "Some settings in the configuration file were ignored."),
                      QMessageBox::Cancel);
    QPushButton *open = alert.addButton(qtText("AppDelegate", "Open Configuration"), QMessageBox::ActionRole);
    alert.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&alert));
    EXPECT_EQ(alert.button(QMessageBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(open->text(), "Konfiguration öffnen");
    EXPECT_EQ(alert.text(), "Einige Einstellungen in der Konfigurationsdatei wurden ignoriert.");

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Close | QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), "Schließen");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), "OK");
}

TEST(LocalizationChild, AnswersWhatSystemChooses)
{
    const QString setting = qEnvironmentVariable(childVariable);
    if (setting.isEmpty())
        GTEST_SKIP() << "runs only in the process that LocalizationTest starts";
    // No preferences are passed, so setUp has to find them in the environment that the parent
    // prepared.
    Localization::setUp(setting);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // qPrintable encodes for the locale while the parent reads UTF-8, so the locales handed to the
    // child all name UTF-8.
    std::printf("ANSWER\t%s\t%s\t%s\t%s\t%s\n", qPrintable(Localization::language()), qPrintable(CoreText::tr("Done")),
                qPrintable(buttons.button(QDialogButtonBox::Cancel)->text()), qPrintable(QLocale().toString(1234567)),
                qPrintable(QLocale().toString(QDate(2026, 12, 30), QLocale::ShortFormat)));
    Localization::reset();
}

TEST(LocalizationSystem, SystemFollowsThePreferredLanguagesOfTheEnvironment)
{
    const SystemChoice russian = startedWith("system", "ru", "ru_RU.UTF-8");
    EXPECT_EQ(russian.language, "ru");
    EXPECT_EQ(russian.done, "Готово");
    EXPECT_EQ(russian.cancel, "Отмена");

    // With LANGUAGE empty the locale alone decides.
    const SystemChoice fromLocale = startedWith("system", "", "zh_CN.UTF-8");
    EXPECT_EQ(fromLocale.language, "zh-Hans");
    EXPECT_EQ(fromLocale.cancel, "取消");

    // No traditional Chinese here: the next preference.
    EXPECT_EQ(startedWith("system", "zh_TW:de_AT", "zh_TW.UTF-8").language, "de");
    // The setting wins over the environment.
    EXPECT_EQ(startedWith("de", "ru", "ru_RU.UTF-8").done, "Fertig");

    // Numbers and dates are written as the interface language writes them, also when the system's locale names
    // the language (from LANGUAGE) but has the formats of C; a locale of the language keeps its own formats.
    const SystemChoice germanOverC = startedWith("system", "de", "C.UTF-8");
    EXPECT_EQ(germanOverC.language, "de");
    EXPECT_EQ(germanOverC.number, "1.234.567");
    EXPECT_EQ(germanOverC.date, "30.12.26");
    // The expected text comes from Qt's data for de_CH, whose digit grouping differs from the
    // 1.234.567 of plain German; falling back to the plain language would therefore be noticed.
    EXPECT_EQ(startedWith("system", "de_CH", "de_CH.UTF-8").number, QLocale(QStringLiteral("de_CH")).toString(1234567));
}

TEST(LocalizationSystem, AnUnknownLanguageFallsBackToEnglish)
{
    // Neither French nor Japanese is offered, so an unknown setting, "system" and a traditional
    // Chinese setting all run out of matches and end at English.
    for (const char *setting : { "fr", "system", "zh-TW" }) {
        const SystemChoice choice = startedWith(QString::fromLatin1(setting), "fr_FR:ja", "fr_FR.UTF-8");
        EXPECT_EQ(choice.language, "en") << setting;
        EXPECT_EQ(choice.done, "Done") << setting;
        EXPECT_EQ(choice.cancel, "Cancel") << setting;
    }
}

TEST_F(LocalizationTest, EnglishShowsTheSourceTexts)
{
    // German goes in first so that the switch has translations to take away; English texts in a
    // process that was never translated would prove little.
    Localization::setUp("de", {});
    Localization::setUp("en", { "de" });
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(CoreText::tr("Move to Trash"), "Move to Trash");
    EXPECT_EQ(qtText("AppDelegate", "Open Configuration"), "Open Configuration");
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

TEST_F(LocalizationTest, NumbersAreFormattedForTheLanguage)
{
    // Taken before the first setUp, since that call changes the default locale that a plain
    // QLocale copies.
    const QLocale before;
    Localization::setUp("de", {});
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(Localization::locale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5");
    EXPECT_EQ(CoreText::format("%.1f", { 2.5 }), "2,5"); // the core formats with the same locale

    Localization::setUp("zh-Hans", {});
    // Simplified and traditional Chinese share one language value in QLocale, so the script is
    // checked as well.
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(QLocale().script(), QLocale::SimplifiedHanScript);

    Localization::reset();
    EXPECT_EQ(QLocale(), before);
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(CoreText::tr("Done"), "Done");
}

// Key names shown in menus are the ones Qt shows for the same keys in that language (the desktop's wording:
// "Strg" and "Umschalt" in German), from Qt's own tables when the system has them, else from ours.
TEST_F(LocalizationTest, KeyNamesMatchQtsInEveryLanguage)
{
    const char *keys[] = { "Ctrl", "Shift", "Alt",  "Meta",   "Space", "Esc",  "Tab",   "Backspace", "Return",
                           "Home", "End",   "PgUp", "PgDown", "Ins",   "Left", "Right", "Up",        "Down" };
    for (const QString &language : Localization::languages()) {
        Localization::setUp(language, {});
        for (const char *key : keys)
            EXPECT_EQ(CoreText::tr(key), qtText("QShortcut", key)) << language.toStdString() << ": " << key;
    }
    // Fixed texts catch what the loop cannot: if neither side had a translation, both lookups
    // would return the English name and agree.
    Localization::setUp("de", {});
    EXPECT_EQ((Modifiers(Modifiers::Command) | Modifiers::Shift).caption(), "Strg+Umschalt");
    EXPECT_EQ(Key(Key::Space).caption(), "Leertaste");
}

TEST_F(LocalizationTest, EveryLanguageHasItsTablesBuiltIn)
{
    for (const QString &language : Localization::languages()) {
        // English shows the source texts themselves, so the checks for a difference would fail
        // there.
        if (language == u"en")
            continue;
        Localization::setUp(language, {});
        // A lookup without a table returns its source text, so a different text proves that one
        // was loaded. The first check asks for a core text, the second for one of Qt's.
        EXPECT_NE(CoreText::tr("Cancelled"), "Cancelled") << language.toStdString();
        EXPECT_NE(qtText("QPlatformTheme", "Cancel"), "Cancel") << language.toStdString();
    }
}

TEST_F(LocalizationTest, CountsTakeTheLanguagesPluralForms)
{
    const auto putBack = [](int n) {
        // The count is put in place of %n and also picks the plural form from the loaded table.
        return QCoreApplication::translate("UndoStack", "%n items couldn't be put back.", nullptr, n);
    };
    // English needs a table too: the source text has a single form, which would read "1 items" for
    // a count of 1.
    Localization::setUp("en", {});
    EXPECT_EQ(putBack(1), "1 item couldn't be put back.");
    EXPECT_EQ(putBack(3), "3 items couldn't be put back.");
    Localization::setUp("ru", {});
    // Russian picks among three forms by the last digits: 1 and 21 take the first, 3 the second
    // and 5 the third. 112 ends in 2 but also in 12, and so takes the third.
    EXPECT_EQ(putBack(1), "1 объект не удалось вернуть на место.");
    EXPECT_EQ(putBack(3), "3 объекта не удалось вернуть на место.");
    EXPECT_EQ(putBack(5), "5 объектов не удалось вернуть на место.");
    EXPECT_EQ(putBack(21), "21 объект не удалось вернуть на место.");
    EXPECT_EQ(putBack(112), "112 объектов не удалось вернуть на место.");
    Localization::setUp("de", {});
    EXPECT_EQ(putBack(1), "1 Objekt konnte nicht zurückgelegt werden.");
    EXPECT_EQ(putBack(2), "2 Objekte konnten nicht zurückgelegt werden.");
}

// A translation may put the values in another order ("%2$@ … %1$@"), as Chinese does for "from … delete …".
TEST_F(LocalizationTest, ATranslationMayReorderTheValues)
{
    // The caller passes the values in the order of the English text, file first and folder second.
    // The Chinese text puts the folder first and the German one keeps the order, so callers need
    // not know the language.
    Localization::setUp("zh-Hans", {});
    EXPECT_EQ(CoreText::format(CoreText::tr("Deleting %@ from %@"), { "“a.txt”", "“Downloads”" }),
              "正在从 “Downloads” 删除 “a.txt”");
    Localization::setUp("de", {});
    EXPECT_EQ(CoreText::format(CoreText::tr("Deleting %@ from %@"), { "„a.txt“", "„Downloads“" }),
              "„a.txt“ wird aus „Downloads“ gelöscht");
}
