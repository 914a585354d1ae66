/*
 * Reads desktop entry text into a list of groups and answers lookups on it. parseLines makes the
 * one pass over the bytes, strictly for parse and read, leniently for parseLeniently; in strict
 * mode it reports a problem text, which the two callers turn into an Error. Values are stored as
 * written, with only the blanks round them removed, and escapes are undone at lookup: unescape
 * serves the string getters, splitList the list getters. localeKeys gives the order in which the
 * locale getters try their keys.
 */
#include "DesktopEntry.h"

#include "Base/FileDescriptor.h"
#include "Base/NativePath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString DesktopEntry::mainGroup = QStringLiteral("Desktop Entry");

namespace {

// In bytes, 1,048,576. read tests it after each append, so a file of exactly this size passes and
// one byte more is refused.
constexpr qsizetype sizeLimit = 1 << 20;

// A carriage return is no blank here; parseLines takes one off the line's end before it trims.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The result points into the caller's characters, which must outlive it. Text of nothing but
// blanks gives an empty view: the first loop runs start up to end.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// A key: letters, digits and "-", with an optional locale in brackets ("Name[sr_RS@latin]").
bool isValidKey(QStringView key)
{
    const qsizetype bracket = key.indexOf(u'[');
    const QStringView name = bracket < 0 ? key : key.left(bracket);
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        // isLetterOrNumber accepts letters of every script, so the bound of 128 is what keeps keys
        // to ASCII.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
            return false;
    }
    if (bracket < 0)
        return true;
    // At least one character must stand between the brackets: "Name[]" has size 6 and bracket 4, a
    // difference of 2, and is refused; "Name[d]" gives 3 and passes.
    if (!key.endsWith(u']') || key.size() - bracket < 3)
        return false;
    for (QChar c : key.mid(bracket + 1, key.size() - bracket - 2)) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'@' && c != u'.' && c != u'-')
            return false;
    }
    return true;
}

// Blanks and letters outside ASCII are allowed; brackets and control characters are not, so
// "[a]b]" is no header.
bool isValidGroupName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (c == u'[' || c == u']' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

} // namespace

// Holds a DesktopEntry by value, which needs the complete class, so the header only declares this
// type.
struct DesktopEntry::Parsed
{
    DesktopEntry entry;
    QString problem; // empty: none
};

// On a problem the pass stops at once and the entry returned with it is only partly filled, so
// strict callers must test problem before they use entry. current is the group that takes keys; it
// is null before the first header and inside a passed-over group, and skippingGroup tells these
// two apart.
DesktopEntry::Parsed DesktopEntry::parseLines(QByteArrayView bytes, bool strict)
{
    Parsed parsed;
    Group *current = nullptr;
    bool skippingGroup = false; // a repeated group: its keys are passed over
    qsizetype lineNumber = 0;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n')
            ++end;
        // The text "a\n" ends here with one line counted, as nothing follows its line break.
        // Without the final break, start moves past the size and the loop condition ends the pass
        // instead.
        if (end == bytes.size() && start == end)
            break;
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // those of the file.
        ++lineNumber;
        QByteArrayView raw = bytes.sliced(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // line, name and key are views into this string, so it has to stay a named variable for
        // the whole turn; whatever is kept is copied with toString.
        const QString decoded = NativePath::decode(raw);
        const QStringView line = trimmedBlanks(decoded);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // A missing "]" gives an empty name, which isValidGroupName refuses. Blanks inside the
            // brackets stay part of the name.
            const QStringView name = line.endsWith(u']') ? line.mid(1, line.size() - 2) : QStringView();
            if (!isValidGroupName(name)) {
                if (strict) {
                    parsed.problem = tr("line %1 is not a valid group header").arg(lineNumber);
                    return parsed;
                }
                // Lines after a broken header must not land in the group before it, so they are
                // passed over until the next usable header.
                current = nullptr;
                skippingGroup = true;
                continue;
            }
            if (strict && parsed.entry.m_groups.isEmpty() && name != mainGroup) {
                parsed.problem = tr("it doesn't begin with the group [%1]").arg(mainGroup);
                return parsed;
            }
            const QString groupName = name.toString();
            // A repeated group isn't merged into the first. In strict mode its lines are still
            // checked for form, because that check comes before the test of current.
            skippingGroup = parsed.entry.group(groupName) != nullptr;
            if (skippingGroup) {
                current = nullptr;
                continue;
            }
            parsed.entry.m_groups.append(Group { groupName, {}, {} });
            // append may move the list's elements, so the pointer is taken afresh after each one.
            current = &parsed.entry.m_groups.last();
            continue;
        }
        // Only the first "=" splits: "Exec=env A=1 app" has the key "Exec" and the value "env A=1
        // app".
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = equals < 0 ? QStringView() : trimmedBlanks(line.left(equals));
        if (equals < 0 || key.isEmpty() || (strict && !isValidKey(key))) {
            if (strict) {
                parsed.problem = tr("line %1 is neither a group, a key nor a comment").arg(lineNumber);
                return parsed;
            }
            continue;
        }
        if (!current) {
            // With no group at hand and none being skipped, the key stands before the first
            // header.
            if (strict && !skippingGroup) {
                parsed.problem = tr("it doesn't begin with the group [%1]").arg(mainGroup);
                return parsed;
            }
            continue;
        }
        const QString keyText = key.toString();
        // Skipping here, before either container is touched, keeps the key list and the hash
        // holding the same keys.
        if (current->values.contains(keyText))
            continue;
        current->keys.append(keyText);
        current->values.insert(keyText, trimmedBlanks(line.mid(equals + 1)).toString());
    }
    // Reached without a group when the input is empty or holds only blank lines and comments.
    if (strict && parsed.entry.m_groups.isEmpty())
        parsed.problem = tr("it doesn't begin with the group [%1]").arg(mainGroup);
    return parsed;
}

Result<DesktopEntry> DesktopEntry::parse(QByteArrayView bytes)
{
    Parsed parsed = parseLines(bytes, true);
    // Bytes have no path, so the error carries the bare reason; read puts the same reason into a
    // sentence that names the file.
    if (!parsed.problem.isEmpty())
        return Error(Error::Unreadable, {}, parsed.problem);
    // A member of a local isn't moved by a plain return, so without std::move the entry would be
    // copied.
    return std::move(parsed.entry);
}

DesktopEntry DesktopEntry::parseLeniently(QByteArrayView bytes)
{
    return parseLines(bytes, false).entry;
}

Result<DesktopEntry> DesktopEntry::read(const QString &path)
{
    const QString shown = NativePath::displayText(path);
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, as the file type is known
    // only afterwards. O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    const FileDescriptor fd(::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        return Error::fromErrno(path);
    struct stat status
    {
    };
    // Asks about the descriptor, so the answer holds for the very file that is read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd.get(), &status) != 0)
        return Error::fromErrno(path);
    if (!S_ISREG(status.st_mode))
        return Error(Error::NotRegularFile, path,
                     tr("“%1” isn't a valid desktop entry: %2.").arg(shown, tr("it isn't a file")));
    QByteArray contents;
    char buffer[16384];
    // Reads until end of file and doesn't rely on the reported size, which may change during the
    // read. A read broken off by a signal is tried again.
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Error::fromErrno(path);
        if (got == 0)
            break;
        contents.append(buffer, got);
        if (contents.size() > sizeLimit)
            return Error(Error::Unreadable, path,
                         tr("“%1” isn't a valid desktop entry: %2.").arg(shown, tr("it is larger than 1 MiB")));
    }
    Parsed parsed = parseLines(contents, true);
    if (!parsed.problem.isEmpty())
        return Error(Error::Unreadable, path, tr("“%1” isn't a valid desktop entry: %2.").arg(shown, parsed.problem));
    return std::move(parsed.entry);
}

// The pointer leads into m_groups and holds only until that list changes; null when no group has
// the name.
const DesktopEntry::Group *DesktopEntry::group(const QString &name) const
{
    for (const Group &candidate : m_groups) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

QStringList DesktopEntry::groups() const
{
    QStringList names;
    for (const Group &candidate : m_groups)
        names.append(candidate.name);
    return names;
}

bool DesktopEntry::hasGroup(const QString &name) const
{
    return group(name) != nullptr;
}

// A missing group and one without keys both give an empty list; hasGroup tells them apart.
QStringList DesktopEntry::keys(const QString &name) const
{
    const Group *found = group(name);
    return found ? found->keys : QStringList();
}

std::optional<QString> DesktopEntry::rawValue(const QString &key, const QString &name) const
{
    const Group *found = group(name);
    if (!found)
        return std::nullopt;
    const auto it = found->values.constFind(key);
    if (it == found->values.constEnd())
        return std::nullopt;
    return *it;
}

QString DesktopEntry::string(const QString &key, const QString &name) const
{
    const std::optional<QString> raw = rawValue(key, name);
    return raw ? unescape(*raw) : QString();
}

QString DesktopEntry::localeString(const QString &key, const QString &locale, const QString &name) const
{
    for (const QString &candidate : localeKeys(key, locale)) {
        // An empty translation counts as missing: with "Name[de]=" and "Name=Files", the locale
        // "de" gives "Files".
        if (const std::optional<QString> raw = rawValue(candidate, name); raw && !raw->isEmpty())
            return unescape(*raw);
    }
    return {};
}

QStringList DesktopEntry::list(const QString &key, const QString &name) const
{
    const std::optional<QString> raw = rawValue(key, name);
    return raw ? splitList(*raw) : QStringList();
}

QStringList DesktopEntry::localeList(const QString &key, const QString &locale, const QString &name) const
{
    for (const QString &candidate : localeKeys(key, locale)) {
        // The test is on the raw text, so a value of just ";" ends the search and gives an empty
        // list.
        if (const std::optional<QString> raw = rawValue(candidate, name); raw && !raw->isEmpty())
            return splitList(*raw);
    }
    return {};
}

bool DesktopEntry::boolean(const QString &key, const QString &name) const
{
    const std::optional<QString> raw = rawValue(key, name);
    // Compared exactly, so "True" is false.
    return raw && (*raw == u"true" || *raw == u"1");
}

QString DesktopEntry::unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the very end has nothing to pair with and is kept.
        if (c != u'\\' || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[i + 1];
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default:
            out += c;
            out += next;
            break;
        }
        // Steps over the second character of the pair, so an escaped backslash followed by "s"
        // gives a backslash and an "s", not a blank.
        ++i;
    }
    return out;
}

// Splitting and unescaping share one pass. Were escapes undone first, an escaped backslash before
// a ";" would turn into "\;" and the separator would be lost. "a\;b;c;" gives "a;b" and "c".
QStringList DesktopEntry::splitList(QStringView raw)
{
    QStringList elements;
    QString element;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u'\\' && i + 1 < raw.size()) {
            if (raw[i + 1] == u';')
                element += u';';
            else
                element += unescape(raw.mid(i, 2));
            ++i;
        } else if (c == u';') {
            if (!element.isEmpty())
                elements.append(element);
            element.clear();
        } else {
            element += c;
        }
    }
    // The last element needs no ";" after it.
    if (!element.isEmpty())
        elements.append(element);
    return elements;
}

// For "Name" and "sr_RS.UTF-8@latin" the result is Name[sr_RS@latin], Name[sr_RS], Name[sr@latin],
// Name[sr], Name.
QStringList DesktopEntry::localeKeys(const QString &key, const QString &locale)
{
    // lang_COUNTRY.ENCODING@MODIFIER: the encoding is never part of a key.
    QString rest = locale;
    QString modifier;
    // The modifier is taken off first, because it follows the encoding and the cut at the dot
    // would drop it too.
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0)
        rest.truncate(dot);
    QString language = rest, country;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        language = rest.left(underscore);
        country = rest.mid(underscore + 1);
    }
    QStringList candidates;
    const auto add = [&](const QString &suffix) { candidates.append(key + u'[' + suffix + u']'); };
    // "C.UTF-8" is already down to "C" here; such locales, and an empty one, look up the plain key
    // alone.
    if (!language.isEmpty() && language != u"C" && language != u"POSIX") {
        if (!country.isEmpty() && !modifier.isEmpty())
            add(language + u'_' + country + u'@' + modifier);
        if (!country.isEmpty())
            add(language + u'_' + country);
        if (!modifier.isEmpty())
            add(language + u'@' + modifier);
        add(language);
    }
    candidates.append(key);
    return candidates;
}
