/*
 * Picks one offered language from the setting or the preference list, then sets the default
 * QLocale and installs up to three translators for it. All of it lives in one State without a
 * lock, so calls belong on one thread, with the QCoreApplication already created. Each set-up
 * first undoes the previous one, which makes switching the language at run time possible.
 */
#include "Localization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

struct Offered
{
    const char *code;
    const char *tableSuffix; // of the compiled tables, ":/i18n/vennadel_<suffix>.qm"
    const char *mainLocale;
    const char16_t *nativeName;
};

// `code` is what settings and callers use, and `mainLocale` supplies the formats when the system's
// locale is of another language. A new language needs a row here and tables under its suffix.
constexpr Offered offered[] = {
    { "en", "en", "en_US", u"English" },
    { "de", "de", "de_DE", u"Deutsch" },
    { "ru", "ru", "ru_RU", u"Русский" },
    { "zh-Hans", "zh_CN", "zh_CN", u"简体中文" },
};

const Offered *find(const QString &code)
{
    for (const Offered &language : offered) {
        if (code == QLatin1StringView(language.code))
            return &language;
    }
    return nullptr;
}

// The offered code for one preference ("de-AT", "zh_Hans_CN", "ru"), if any.
QString offeredCode(const QString &preference)
{
    // Underscores become hyphens, so "de_AT" and "de-AT" both split into "de" and "AT", and the
    // first part decides.
    const QStringList parts = QString(preference).replace(u'_', u'-').split(u'-');
    const QString language = parts.first().toLower();
    if (language == u"zh") {
        // Simplified unless the preference names the traditional script or a region that writes it.
        for (const QString &part : parts.mid(1)) {
            const QString subtag = part.toLower();
            if (subtag == u"hant" || subtag == u"tw" || subtag == u"hk" || subtag == u"mo")
                return {};
            // An explicit script outranks the region after it: "zh-Hans-HK" stops here and is
            // offered, while "zh-HK" is not.
            if (subtag == u"hans")
                break;
        }
        return QStringLiteral("zh-Hans");
    }
    for (const Offered &offer : offered) {
        if (language == QLatin1StringView(offer.code))
            return language;
    }
    return {};
}

struct State
{
    QString language = QStringLiteral("en");
    QLocale locale;
    std::optional<QLocale> defaultBefore;
    bool systemQt = false;
    // Installed in this order; the last installed answers first.
    std::unique_ptr<QTranslator> ownQt;
    std::unique_ptr<QTranslator> systemQtTable;
    std::unique_ptr<QTranslator> application;
};

State &state()
{
    static State s;
    return s;
}

// Accepts an empty pointer, so a table that was not loaded needs no special case.
void uninstall(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

std::unique_ptr<QTranslator> loaded(const QString &file, const QString &folder = {})
{
    auto translator = std::make_unique<QTranslator>();
    // On either failure the translator is destroyed and null returned; texts then fall through to
    // the other installed tables.
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

const QStringList &Localization::languages()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const Offered &language : offered)
            list.append(QString::fromLatin1(language.code));
        return list;
    }();
    return codes;
}

QString Localization::nativeName(const QString &code)
{
    const Offered *language = find(code);
    return language ? QString::fromUtf16(language->nativeName) : QString();
}

QString Localization::match(const QStringList &preferences)
{
    // The first preference with an offered language wins: "fr", "zh-TW", "de-AT" gives "de", and a
    // list without a match gives English.
    for (const QString &preference : preferences) {
        const QString code = offeredCode(preference);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QString Localization::choose(const QString &setting, const QStringList &preferences)
{
    // The setting must equal an offered code exactly; "de-AT" or an unknown code falls back to the
    // preferences.
    return find(setting) ? setting : match(preferences);
}

void Localization::setUp(const QString &setting)
{
    setUp(setting, QLocale::system().uiLanguages());
}

void Localization::setUp(const QString &setting, const QStringList &preferences)
{
    // Must come first: it restores the default locale, so that `defaultBefore` below records the
    // program's original default and not the one an earlier set-up made.
    reset();
    State &s = state();
    s.language = choose(setting, preferences);
    // Not null, because choose() returns offered codes only.
    const Offered *language = find(s.language);

    // The system's locale by its name: QLocale::system() takes its language from LANGUAGE but its formats from the
    // C library's locale, which is C's for LANG=C.UTF-8 (English month names and grouping under a German name).
    const QLocale system(QLocale::system().name());
    const QLocale main(QString::fromLatin1(language->mainLocale));
    // A de_AT system keeps its Austrian formats under German, whereas an en_US system gets de_DE.
    // Chinese also compares the script, so a zh_TW system gets zh_CN.
    const bool systemFits = system.language() == main.language()
        && (main.language() != QLocale::Chinese || system.script() == QLocale::SimplifiedHanScript);
    s.locale = systemFits ? system : main;
    // A default-constructed QLocale is a copy of the current default, so this has to precede
    // setDefault().
    s.defaultBefore = QLocale();
    QLocale::setDefault(s.locale);

    const QString suffix = QString::fromLatin1(language->tableSuffix);
    s.ownQt = loaded(QStringLiteral(":/i18n/vennadel_qt_") + suffix);
    auto systemQt = std::make_unique<QTranslator>();
    if (systemQt->load(main, QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(systemQt.get())) {
        s.systemQtTable = std::move(systemQt);
        s.systemQt = true;
    }
    s.application = loaded(QStringLiteral(":/i18n/vennadel_") + suffix);
}

void Localization::reset()
{
    State &s = state();
    uninstall(s.application);
    uninstall(s.systemQtTable);
    uninstall(s.ownQt);
    s.systemQt = false;
    s.language = QStringLiteral("en");
    // Empty when no set-up is in force, so calling reset() twice leaves the default alone.
    if (s.defaultBefore) {
        QLocale::setDefault(*s.defaultBefore);
        s.defaultBefore.reset();
    }
    // Taken after the default is restored, so locale() then reports that default.
    s.locale = QLocale();
}

QString Localization::language()
{
    return state().language;
}

QLocale Localization::locale()
{
    return state().locale;
}

bool Localization::hasSystemQtTranslations()
{
    return state().systemQt;
}
