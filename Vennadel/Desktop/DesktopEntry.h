#pragma once

#include "Base/Result.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A file of the freedesktop desktop entry format: desktop entries ("*.desktop"), the MIME applications lists
// ("mimeapps.list") and their caches ("mimeinfo.cache") are all written in it. Groups ("[Desktop Entry]") hold
// "Key=Value" lines; lines that begin with "#" and blank ones are comments. A key may carry a locale
// ("Name[de_DE]"). Values of the string types undo the escapes "\s", "\n", "\t", "\r" and "\\"; list values are
// separated by ";" ("\;" is a ";" inside an element). The bytes are read in the lossless path form, so a value that
// names a path (Exec, TryExec, Path) keeps bytes that are not UTF-8.
class DesktopEntry
{
    Q_DECLARE_TR_FUNCTIONS(DesktopEntry)

public:
    static const QString mainGroup; // "Desktop Entry"

    // A desktop entry: every line a comment, a group header or a key, the first group "[Desktop Entry]". A broken
    // file is refused with a text that says where (Error::Unreadable); of a key given twice in a group, or a group
    // given twice, the first stays.
    static Result<DesktopEntry> parse(QByteArrayView bytes);
    // The same format read as far as it goes (the MIME lists and caches other programs write): lines that are not
    // understood are passed over, any group may come first, and a key may be any text (a MIME type).
    static DesktopEntry parseLeniently(QByteArrayView bytes);
    // Reads and parses the desktop entry file at `path` (at most 1 MiB). Blocks: call it off the main thread.
    static Result<DesktopEntry> read(const QString &path);

    QStringList groups() const;
    bool hasGroup(const QString &group) const;
    // The keys of a group in file order (locale keys as they stand, "Name[de]").
    QStringList keys(const QString &group = mainGroup) const;

    // The value as it stands in the file (no escapes undone); none when the key is missing.
    std::optional<QString> rawValue(const QString &key, const QString &group = mainGroup) const;
    // A string value with its escapes undone; empty when missing.
    QString string(const QString &key, const QString &group = mainGroup) const;
    // A localestring value for `locale` ("lang_COUNTRY.ENCODING@MODIFIER", as LC_MESSAGES gives it): the first of
    // Key[lang_COUNTRY@MODIFIER], Key[lang_COUNTRY], Key[lang@MODIFIER], Key[lang] and Key that is not empty.
    QString localeString(const QString &key, const QString &locale, const QString &group = mainGroup) const;
    // A list value: its elements with their escapes undone, empty elements left out.
    QStringList list(const QString &key, const QString &group = mainGroup) const;
    QStringList localeList(const QString &key, const QString &locale, const QString &group = mainGroup) const;
    // A boolean value: "true" (or "1"); anything else, or a missing key, is false.
    bool boolean(const QString &key, const QString &group = mainGroup) const;

    // Undoes the string escapes. An unknown escape stays as it is written, so that the quoting of an Exec line,
    // which comes after, still sees it.
    static QString unescape(QStringView raw);
    // Splits a list value at each ";" that is not escaped and undoes the escapes of each element.
    static QStringList splitList(QStringView raw);
    // The keys that `locale` looks up for `key`, most specific first, the plain key last.
    static QStringList localeKeys(const QString &key, const QString &locale);

private:
    struct Group
    {
        QString name;
        QStringList keys;
        QHash<QString, QString> values;
    };
    struct Parsed;
    static Parsed parseLines(QByteArrayView bytes, bool strict);
    const Group *group(const QString &name) const;

    QList<Group> m_groups;
};
