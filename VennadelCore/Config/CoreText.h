#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>

// The core library's link to the application's translations. Every user-facing English text that the core
// builds (errors, key names, operation names, place names) goes through `translate`, with the English text as
// the key. The application replaces the hook once at start; it is read at each use.
class CoreText
{
public:
    using Translator = std::function<QString(const QString &)>;

    static QString translate(const QString &text);
    static void setTranslator(Translator translator);

    // Translates `key` and, when arguments are given, fills its printf-style placeholders ("%@", "%s", "%d",
    // "%ld", "%lld", "%u", "%f", "%.1f", positional "%1$@", and "%%") with them in the current locale. Strings
    // go into "%@"/"%s"; numbers into the numeric forms. A placeholder without an argument stays as written.
    static QString format(const QString &key, std::initializer_list<QVariant> arguments = {});
    static QString format(const QString &key, const QVariantList &arguments);

    // The same filling without translation, for texts that were translated already.
    static QString fill(const QString &format, const QVariantList &arguments);
};
