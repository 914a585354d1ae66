#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <initializer_list>

// The core library's user-facing texts (errors, key names, operation names, place names). Every such text is
// written as `CoreText::tr("English text")`, or marked with QT_TRANSLATE_NOOP("CoreText", "…") where it stands in a
// table and passed to `tr` at use, so that lupdate finds each one; translations come from the QTranslators the
// application installs (context "CoreText").
class CoreText
{
    Q_DECLARE_TR_FUNCTIONS(CoreText)

public:
    // Fills the printf-style placeholders of a translated `text` ("%@", "%s", "%d", "%ld", "%lld", "%u", "%f",
    // "%.1f", positional "%1$@", and "%%") with `arguments` in the current locale. Strings go into "%@"/"%s";
    // numbers into the numeric forms. A placeholder without an argument stays as written.
    static QString format(const QString &text, std::initializer_list<QVariant> arguments);
    static QString format(const QString &text, const QVariantList &arguments);
};
