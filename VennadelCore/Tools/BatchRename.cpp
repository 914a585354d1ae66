/*
 * Turns an item's current name into a proposed one in a fixed order: the pattern is expanded,
 * search and replace runs on that result, and the case change comes last. A batch does this on
 * several workers, which share the result list and a lock around the first error. The proposed
 * names are then checked against a prepared Batch, whose lists are indexed by item or by folder.
 * That check asks the disk only about targets that the batch's own paths and the folder listing
 * leave open, and gives at most one problem per position.
 */
#include "Tools/BatchRename.h"

#include "Base/CoreText.h"

#include "Base/NativePath.h"
#include "Base/WorkerGroup.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The case that mapped applies. Tokens in the pattern switch it during expand, and changeCase
// derives it from the CaseChange setting.
enum class Mode { Unchanged, Upper, Lower, Capitalized };

struct Parts
{
    QString stem;
    QString extension;
    // Tells "name." from "name": both have an empty extension, but only the first has a dot to put
    // back.
    bool hasExtension = false;
};

// The split at the last "." unless it is the name's first character.
Parts split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // Covers no dot at all (-1) and a leading one (0), so ".profile" is all stem. "a.tar.gz" gives
    // "a.tar" and "gz".
    if (dot <= 0)
        return { name, QString(), false };
    return { name.left(dot), name.mid(dot + 1), true };
}

// Upper-cases a letter that starts a word and lower-cases the letters after it; digits continue a
// word, so "my FILE 2nd" becomes "My File 2nd".
QString capitalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool previousAlnum = false;
    for (qsizetype i = 0; i < text.size();) {
        char32_t code = text[i].unicode();
        qsizetype width = 1;
        // A surrogate pair is read as one code point, since neither half alone would count as a
        // letter or change its case. An unpaired half is copied as a single unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const QString piece = text.mid(i, width);
        const bool letter = QChar::isLetter(code);
        if (letter)
            out += previousAlnum ? piece.toLower() : piece.toUpper();
        else
            out += piece;
        // Marks continue a word too; otherwise the letter after a combining accent would be taken
        // for a new beginning and upper-cased.
        previousAlnum = letter || QChar::isDigit(code) || QChar::isMark(code);
        i += width;
    }
    return out;
}

QString mapped(const QString &text, Mode mode)
{
    switch (mode) {
    case Mode::Unchanged:
        return text;
    case Mode::Upper:
        return text.toUpper();
    case Mode::Lower:
        return text.toLower();
    case Mode::Capitalized:
        return capitalized(text);
    }
    return text;
}

// Decimal with an optional sign, nothing else, within 64 bits.
std::optional<int64_t> integer(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text and a sign without digits are not numbers.
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // The builtins return true on overflow. The digits of a negative number are subtracted as
        // they come, so "-9223372036854775808" is reached exactly, while the same digits without
        // the sign are refused.
        if (__builtin_mul_overflow(value, 10, &value)
            || (negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value)))
            return std::nullopt;
    }
    return value;
}

// Splits text into user-perceived characters, so that a range counts a letter and its combining
// accent as one and can't cut between them.
QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder gives -1 once it has passed the end, which ends the loop; empty text adds nothing
    // to the list.
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (end > start)
            out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

// Cuts text by the range written after a placeholder letter: "3" is one character, "2-4" a span,
// "2-" runs to the end, "-3" is the last three, and no range is the whole text. A malformed or
// non-positive number gives no value, which expand reports as an unknown placeholder.
std::optional<QString> characters(const QString &text, const QString &range)
{
    if (range.isEmpty())
        return text;
    const QStringList chars = graphemes(text);
    const int64_t count = chars.size();
    auto slice = [&](int64_t from, int64_t to) { // 1-based, inclusive
        // A range past the end or running backwards is empty text, not an error, because names in
        // a batch differ in length: for "abc", "2-9" gives "bc" and "5" gives nothing.
        if (from > count || to < from)
            return QString();
        // Held to the length before the loop, so a huge upper bound neither reads past the list
        // nor costs time.
        to = std::min(to, count);
        QString out;
        for (int64_t i = from; i <= to; ++i)
            out += chars[qsizetype(i - 1)];
        return out;
    };
    if (range.startsWith(u'-')) {
        const auto k = integer(range.mid(1));
        if (!k || *k <= 0)
            return std::nullopt;
        // With 5 characters, "-3" starts at 5 - 3 + 1 = 3. When more are asked for than exist, the
        // start is held at 1 and the whole text results.
        return slice(std::max<int64_t>(1, count - *k + 1), count);
    }
    const QStringList parts = range.split(u'-');
    const auto a = integer(parts[0]);
    if (!a || *a <= 0)
        return std::nullopt;
    if (parts.size() == 1)
        return slice(*a, *a);
    // The dash is there but nothing follows it, as in "2-", so the range is open.
    if (parts[1].isEmpty())
        return slice(*a, count);
    const auto b = integer(parts[1]);
    if (!b || *b < 1)
        return std::nullopt;
    return slice(*a, *b);
}

// A replacement template: "$n" is group n (as many digits as still name a group), a backslash takes the next
// character literally.
QString expandTemplate(const QString &replacement, const QRegularExpressionMatch &match, int groups)
{
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        // A backslash that ends the template has nothing to escape and is copied as it stands.
        if (c == u'\\' && i + 1 < replacement.size()) {
            out += replacement[++i];
        } else if (c == u'$' && i + 1 < replacement.size() && replacement[i + 1].isDigit()) {
            int group = replacement[i + 1].digitValue();
            i += 1;
            // Takes another digit only while the longer number still names a group: "$12" is group
            // 12 when there are at least 12 groups, but with 3 groups it is group 1 followed by a
            // literal "2".
            while (i + 1 < replacement.size() && replacement[i + 1].isDigit()
                   && group * 10 + replacement[i + 1].digitValue() <= groups) {
                group = group * 10 + replacement[i + 1].digitValue();
                ++i;
            }
            // "$0" is the whole match. A number above the group count, such as "$5" with 2 groups,
            // adds nothing to the name.
            if (group <= groups)
                out += match.captured(group);
        } else {
            out += c;
        }
    }
    return out;
}

// Runs body(begin, end) over [0, count) on several workers when the work is large enough to pay for them.
template<typename Body> void parallelFor(qsizetype count, Body body)
{
    const int threads = WorkerGroup::countFor(count / 2048);
    if (threads == 1) {
        body(qsizetype(0), count);
        return;
    }
    // Rounded up so that the shares cover the whole count; the ends are then held to it. 10 items
    // on 4 workers give a step of 3 and the ranges 0-3, 3-6, 6-9 and 9-10. The ranges don't
    // overlap, so body may write to its own positions without a lock, but anything else it shares
    // needs one.
    const qsizetype step = (count + threads - 1) / threads;
    WorkerGroup::run(threads, [&](int t) { body(std::min(count, t * step), std::min(count, (t + 1) * step)); });
}

QString twoDigits(int value)
{
    return QString::asprintf("%02d", value);
}

// Longer than a file name may be (NAME_MAX bytes, as the name is handed to the system): such a name would only
// fail when the item is renamed, after others of the batch have been renamed already.
bool isTooLong(const QString &name)
{
    // A UTF-16 unit never takes more than 3 bytes, so short names need no encoding.
    return name.size() > NAME_MAX / 3 && NativePath::encode(name).size() > NAME_MAX;
}

} // namespace

// Cleans the path first, so a trailing slash can't leave the name empty. "/a.txt" is "a.txt" in
// "/", not in an empty folder, and a bare "a.txt" has an empty folder.
BatchRename::Item BatchRename::Item::fromPath(const QString &path, const std::optional<QDateTime> &modified)
{
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    Item item;
    item.name = slash >= 0 ? clean.mid(slash + 1) : clean;
    item.folder = slash > 0 ? clean.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
    item.modified = modified;
    return item;
}

Error BatchRename::PatternError::unknownPlaceholder(const QString &token)
{
    return Error(Error::InvalidName, QString(), CoreText::format(CoreText::tr("Unknown placeholder [%@]"), { token }));
}

Error BatchRename::PatternError::unclosedBracket()
{
    return Error(Error::InvalidName, QString(), CoreText::tr("A “[” isn't closed. Write “[[” for the bracket itself."));
}

Error BatchRename::PatternError::invalidRegularExpression()
{
    return Error(Error::InvalidName, QString(), CoreText::tr("The search isn't a valid regular expression."));
}

// Walks the pattern once from left to right. [U], [L], [F] and [n] add no text but set a mode that
// holds until the next of them, for literal text and placeholder values alike: "[U][N]-[n][E]"
// turns "photo.jpg" into "PHOTO-jpg".
Result<QString> BatchRename::expand(const Item &item, int64_t index) const
{
    const Parts parts = split(item.name);
    QString out;
    Mode mode = Mode::Unchanged;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QStringView rest = QStringView(pattern).mid(i);
        // Doubled brackets are tested before single ones, or "[[" would be read as the start of a
        // token. "[[N]]" gives the literal text "[N]".
        if (rest.startsWith(u"[[")) {
            out += u'[';
            i += 2;
            continue;
        }
        if (rest.startsWith(u"]]")) {
            out += u']';
            i += 2;
            continue;
        }
        // A single "]" with no open token also comes here and is kept as literal text.
        if (pattern[i] != u'[') {
            // One user-perceived character at a time.
            qsizetype width = 1;
            if (pattern[i].isHighSurrogate() && i + 1 < n && pattern[i + 1].isLowSurrogate())
                width = 2;
            if (mode == Mode::Unchanged)
                out += QStringView(pattern).mid(i, width);
            else
                out += mapped(pattern.mid(i, width), mode == Mode::Capitalized ? Mode::Upper : mode);
            i += width;
            continue;
        }
        // The first "]" ends the token, so a token can't contain one.
        const qsizetype close = pattern.indexOf(u']', i + 1);
        if (close < 0)
            return PatternError::unclosedBracket();
        const QString token = pattern.mid(i + 1, close - i - 1);
        i = close + 1;
        if (token == QLatin1String("U")) {
            mode = Mode::Upper;
            continue;
        }
        if (token == QLatin1String("L")) {
            mode = Mode::Lower;
            continue;
        }
        if (token == QLatin1String("F")) {
            mode = Mode::Capitalized;
            continue;
        }
        if (token == QLatin1String("n")) {
            mode = Mode::Unchanged;
            continue;
        }
        // "[]" has to be refused here, before token[0] is read.
        if (token.isEmpty())
            return PatternError::unknownPlaceholder(token);
        const QChar key = token[0];
        const QString argument = token.mid(1);
        // Stays without a value when the letter is unknown or its argument doesn't fit; both cases
        // end in the one error after the switch.
        std::optional<QString> value;
        QDateTime local;
        // Date parts take no argument, so "[Y2]" is refused. An item without a valid date still
        // gets a name, with zeros: "0000" for the year and "00" for the others. Letter case
        // matters among these keys: "M" is the month and "m" the minute.
        auto dated = [&](auto part) -> std::optional<QString> {
            if (!argument.isEmpty())
                return std::nullopt;
            if (item.modified && !local.isValid())
                local = item.modified->toLocalTime();
            return part();
        };
        switch (key.unicode()) {
        case u'N':
            value = characters(parts.stem, argument);
            break;
        case u'E':
            value = characters(parts.extension, argument);
            break;
        case u'A':
            value = characters(item.name, argument);
            break;
        case u'P':
            // The name of the item's folder. The root and "." have no name of their own and give
            // empty text, which is a value and so no error.
            if (argument.isEmpty())
                value = QDir(item.folder).dirName() == QLatin1String(".") ? QString() : QDir(item.folder).dirName();
            if (argument.isEmpty() && item.folder == QLatin1String("/"))
                value = QString();
            break;
        case u'G':
            if (argument.isEmpty()) {
                // One level further up: an item in "/data/photos" gives "data", and one in "/data"
                // gives empty text, as its folder lies directly in the root.
                const QString parent = QDir::cleanPath(item.folder + QStringLiteral("/.."));
                value = parent == QLatin1String("/") ? QString() : QDir(parent).dirName();
            }
            break;
        // Reads start+step:width, where a part left out keeps the counter setting. "[C5+2:3]" at
        // index 4 is 5 + 4 * 2 = 13, written "013".
        case u'C': {
            int64_t start = counterStart, step = counterStep, width = counterWidth;
            QString rest = argument;
            bool ok = true;
            // Taken apart from the right: the width is cut off first, then the step, and what
            // remains is the start. A leading plus therefore begins a step: "[C+2]" keeps the
            // start setting and steps by 2.
            if (const qsizetype colon = rest.indexOf(u':'); colon >= 0) {
                const auto w = integer(rest.mid(colon + 1));
                ok = ok && w.has_value();
                width = w.value_or(width);
                rest = rest.left(colon);
            }
            if (const qsizetype plus = rest.indexOf(u'+'); ok && plus >= 0) {
                const auto s = integer(rest.mid(plus + 1));
                ok = ok && s.has_value();
                step = s.value_or(step);
                rest = rest.left(plus);
            }
            if (ok && !rest.isEmpty()) {
                const auto s = integer(rest);
                ok = s.has_value();
                start = s.value_or(start);
            }
            int64_t product = 0, counter = 0;
            // A counter that doesn't fit in 64 bits is reported like a bad counter.
            if (!ok || __builtin_mul_overflow(index, step, &product)
                || __builtin_add_overflow(start, product, &counter))
                return PatternError::unknownPlaceholder(token);
            // Negated as unsigned, where wrapping is defined, since the 64-bit minimum has no
            // positive counterpart in int64_t.
            const uint64_t magnitude = counter < 0 ? uint64_t(0) - uint64_t(counter) : uint64_t(counter);
            QString digits = QString::number(magnitude);
            // The width counts digits only and the sign goes in front, so -7 at width 3 is "-007".
            // A zero or negative width pads nothing. The cap keeps a huge width from building an
            // enormous string, and it lies well above the 20 digits a number can have, so the
            // count of zeros stays positive.
            if (width > digits.size())
                digits = QString(qsizetype(std::min<int64_t>(width, 4096)) - digits.size(), u'0') + digits;
            value = (counter < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case u'Y':
            value = dated([&] { return QString::asprintf("%04d", local.isValid() ? local.date().year() : 0); });
            break;
        case u'M':
            value = dated([&] { return twoDigits(local.isValid() ? local.date().month() : 0); });
            break;
        case u'D':
            value = dated([&] { return twoDigits(local.isValid() ? local.date().day() : 0); });
            break;
        case u'h':
            value = dated([&] { return twoDigits(local.isValid() ? local.time().hour() : 0); });
            break;
        case u'm':
            value = dated([&] { return twoDigits(local.isValid() ? local.time().minute() : 0); });
            break;
        case u's':
            value = dated([&] { return twoDigits(local.isValid() ? local.time().second() : 0); });
            break;
        default:
            break;
        }
        if (!value)
            return PatternError::unknownPlaceholder(token);
        // The case is applied to each value by itself, so under [F] every placeholder begins a new
        // word: "[F][N1][N2-]" turns "photo" into "PHoto".
        out += mapped(*value, mode);
    }
    return out;
}

// Works on the expanded name, but originalExtension comes from the item's current name.
Result<QString> BatchRename::replace(const QString &name, const QString &originalExtension) const
{
    if (search.isEmpty())
        return name;
    QString body = name;
    QString tail;
    const QString protectedTail = u'.' + originalExtension;
    // The extension is set aside with its dot and joined on again at the end: in "photo.jpg" a
    // search for "p" then finds the one in "photo" and leaves "jpg" alone. A name that doesn't end
    // in that extension is searched whole.
    if (!replacesInExtension && !originalExtension.isEmpty() && name.endsWith(protectedTail)) {
        body = name.left(name.size() - protectedTail.size());
        tail = protectedTail;
    }
    if (isRegularExpression) {
        // With this option \w, \d and the like match letters and digits of all scripts, not just
        // ASCII.
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (!matchCase)
            options |= QRegularExpression::CaseInsensitiveOption;
        // The preview asks for every item in turn: compile once per thread for the same search and options.
        thread_local QRegularExpression cached;
        if (cached.pattern() != search || cached.patternOptions() != options) {
            cached = QRegularExpression(search, options);
            cached.optimize();
        }
        const QRegularExpression &expression = cached;
        // An invalid expression stays in the cache as well, so the following items fail without
        // compiling it again.
        if (!expression.isValid())
            return PatternError::invalidRegularExpression();
        const int groups = expression.captureCount();
        QString out;
        qsizetype last = 0;
        auto matches = expression.globalMatch(body);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Copies the text between the previous match and this one, then the filled template;
            // last marks how far body has been used.
            out += body.mid(last, match.capturedStart() - last);
            out += expandTemplate(replacement, match, groups);
            last = match.capturedEnd();
            if (firstOnly)
                break;
        }
        // Adds what follows the last replaced match: the whole body when nothing matched, and the
        // remaining matches unchanged with firstOnly.
        out += body.mid(last);
        return out + tail;
    }
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (firstOnly) {
        // In a plain search the replacement is literal too: "$1" and backslashes have no special
        // meaning.
        const qsizetype at = body.indexOf(search, 0, sensitivity);
        if (at >= 0)
            body.replace(at, search.size(), replacement);
    } else {
        body.replace(search, replacement, sensitivity);
    }
    return body + tail;
}

QString BatchRename::changeCase(const QString &name) const
{
    if (caseChange == CaseChange::Unchanged)
        return name;
    const Mode mode = caseChange == CaseChange::Upper ? Mode::Upper
        : caseChange == CaseChange::Lower             ? Mode::Lower
                                                      : Mode::Capitalized;
    const Parts parts = split(name);
    // A name without an extension is mapped whole, as the other branch would add a dot to it. With
    // the extension left out, Lower turns "Photo.JPG" into "photo.JPG".
    if (changesExtensionCase || !parts.hasExtension)
        return mapped(name, mode);
    return mapped(parts.stem, mode) + u'.' + parts.extension;
}

// The first step that fails ends the work, and its error is passed on unchanged.
Result<QString> BatchRename::newName(const Item &item, int64_t index) const
{
    Result<QString> expanded = expand(item, index);
    if (!expanded)
        return expanded;
    const Parts original = split(item.name);
    Result<QString> replaced = replace(*expanded, original.extension);
    if (!replaced)
        return replaced;
    QString result = changeCase(*replaced);
    // For an item without an extension, "[N].[E]" expands "README" to "README."; the dot left over
    // is cut. This depends on the pattern's ending, so a final dot that comes from another pattern
    // is kept.
    if (result.endsWith(u'.') && original.extension.isEmpty() && pattern.endsWith(QLatin1String(".[E]")))
        result.chop(1);
    return result;
}

// Each distinct folder gets an index in order of first appearance, which the per-folder lists
// share and m_folderOf stores for each item. Paths are cleaned so that they can be compared with
// the targets built in problems.
BatchRename::Batch::Batch(const QStringList &oldPaths, bool listFolders)
    : m_listed(listFolders)
{
    QHash<QString, int> folderIndex;
    m_paths.reserve(oldPaths.size());
    m_folderOf.reserve(oldPaths.size());
    for (const QString &path : oldPaths) {
        const QString clean = QDir::cleanPath(path);
        m_paths.append(clean);
        m_current.insert(clean);
        const qsizetype slash = clean.lastIndexOf(u'/');
        const QString folder = slash > 0 ? clean.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
        auto it = folderIndex.constFind(folder);
        if (it == folderIndex.constEnd()) {
            it = folderIndex.insert(folder, int(m_folders.size()));
            m_folders.append(folder);
            m_foldersLower.append(folder.toLower());
        }
        m_folderOf.append(*it);
    }
    // The name sets remain empty without a listing, so m_listed has to be tested before they are
    // indexed.
    if (!listFolders)
        return;
    for (const QString &folder : std::as_const(m_folders)) {
        QSet<QString> names, lower;
        if (DIR *dir = ::opendir(NativePath::encode(folder.isEmpty() ? QStringLiteral(".") : folder).constData())) {
            while (dirent *entry = ::readdir(dir)) {
                const QString name = NativePath::decode(entry->d_name);
                names.insert(name);
                lower.insert(name.toLower());
            }
            ::closedir(dir);
        }
        // Appended even when the folder couldn't be opened, to keep both lists in step with
        // m_folders.
        m_names.append(names);
        m_namesLower.append(lower);
    }
}

QHash<int, BatchRename::Problem> BatchRename::problems(const QStringList &oldPaths, const QStringList &newNames)
{
    // The batch is made without a listing, so each valid target that isn't a current path of the
    // batch gets its own lstat.
    return problems(Batch(oldPaths), newNames);
}

BatchRename::Preview BatchRename::newNames(const QList<Item> &items) const
{
    Preview preview;
    // Sized before the workers start, so each assigns to its own positions without a lock.
    // Positions of failed items keep their empty name.
    preview.names = QStringList(items.size());
    std::mutex lock;
    qsizetype firstFailed = -1;
    parallelFor(items.size(), [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            Result<QString> name = newName(items[i], i);
            if (name) {
                preview.names[i] = std::move(*name);
            } else {
                std::lock_guard guard(lock);
                // Workers finish in no fixed order, so the lowest index wins rather than the first
                // to arrive: failures at 7 and then 3 leave the error of 3.
                if (firstFailed < 0 || firstFailed > i) {
                    firstFailed = i;
                    preview.firstError = name.error();
                }
            }
        }
    });
    return preview;
}

// Runs in stages that build on each other: the entries are filled in parallel, taken is decided
// from what was found on disk, and sorting then brings equal names together. Positions without a
// problem are absent from the result.
QHash<int, BatchRename::Problem> BatchRename::problems(const Batch &batch, const QStringList &newNames)
{
    using Inode = QPair<quint64, quint64>;
    auto inodeOf = [](const QString &path) -> std::optional<Inode> {
        struct stat info;
        if (::lstat(NativePath::encode(path).constData(), &info) != 0)
            return std::nullopt;
        // Inode numbers repeat across volumes, so the device belongs to the identity.
        return Inode(quint64(info.st_dev), quint64(info.st_ino));
    };
    // Only positions present in both lists are checked, which also keeps m_folderOf[i] in range.
    const qsizetype count = std::min(batch.m_paths.size(), newNames.size());
    enum class Shape : uint8_t { Valid, Empty, Invalid };
    struct Entry
    {
        Shape shape = Shape::Valid;
        QString lower;
        size_t hash = 0;
        std::optional<Inode> found; // what exists at the target, when it is not an item of the batch
    };
    std::vector<Entry> entries(static_cast<size_t>(count));
    // Each name on its own, in parallel: its shape, the key compared for duplicates, and whether the target
    // exists outside the batch (from the listing, and lstat only where the listing can't rule it out).
    parallelFor(count, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            Entry &e = entries[size_t(i)];
            const QString &name = newNames[i];
            if (name.isEmpty()) {
                // Leaving early keeps the key and found unset, so later stages use those of valid
                // entries only.
                e.shape = Shape::Empty;
                continue;
            }
            if (name.contains(u'/') || name.contains(QChar(0)) || name == QLatin1String(".")
                || name == QLatin1String("..") || isTooLong(name)) {
                e.shape = Shape::Invalid;
                continue;
            }
            const int folder = batch.m_folderOf[i];
            const QString &folderPath = batch.m_folders[folder];
            e.lower = name.toLower();
            // Seeding with the folder spreads equal names of different folders. The hash only
            // speeds up the comparisons: a collision does no harm, because folder and text are
            // compared as well.
            e.hash = qHash(e.lower, size_t(folder) * 0x9E3779B97F4A7C15ull);
            // The root already ends in a slash; "//name" would not match a cleaned path in
            // m_current.
            const QString target = folderPath == QLatin1String("/") ? u'/' + name : folderPath + u'/' + name;
            // A path held by an item of the batch counts as free, which lets two items swap names.
            // If the item there keeps its name instead, both propose the same name and the
            // duplicate stage reports them.
            if (batch.m_current.contains(target))
                continue;
            // The listing is trusted only to show that a name is absent. The lower-cased set is
            // asked too, because on a case-insensitive volume "A.txt" would reach an existing
            // "a.txt".
            if (batch.m_listed && !batch.m_names[folder].contains(name)
                && !batch.m_namesLower[folder].contains(e.lower))
                continue;
            e.found = inodeOf(target);
        }
    });
    // Targets found on disk are taken unless they are an item of the batch under another spelling (a change of
    // letter case on a case-insensitive volume).
    std::vector<bool> taken(static_cast<size_t>(count), false);
    bool anyFound = false;
    for (const Entry &e : entries)
        anyFound = anyFound || e.found.has_value();
    // The items' own inodes cost one lstat per path, so they are read only when some target was
    // found.
    if (anyFound) {
        // The same inode under another spelling of an item's own path: a hard link elsewhere (another name for
        // the file of an item) is a separate entry that a rename would replace.
        QSet<QPair<Inode, QString>> batchItems;
        for (const QString &path : batch.m_paths)
            if (const auto inode = inodeOf(path))
                batchItems.insert({ *inode, path.toLower() });
        for (qsizetype i = 0; i < count; ++i) {
            const Entry &e = entries[size_t(i)];
            if (!e.found)
                continue;
            const QString &folder = batch.m_foldersLower[batch.m_folderOf[i]];
            const QString target = folder == QLatin1String("/") ? u'/' + e.lower : folder + u'/' + e.lower;
            // Both the inode and the lower-cased path must agree. "Photo.jpg" becoming "photo.jpg"
            // finds its own inode under its own path and is free; a hard link to it named
            // "copy.jpg" has the same inode but another path and is taken.
            taken[size_t(i)] = !batchItems.contains({ *e.found, target });
        }
    }
    // Duplicates: names that are equal ignoring case in one folder. Walking the batch in order, each later claim
    // marks the previous claimant and itself; so every member of such a group is a duplicate, except that the
    // last one is taken when its target is taken.
    std::vector<qsizetype> order;
    order.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        if (entries[size_t(i)].shape == Shape::Valid)
            order.push_back(i);
    auto sameKey = [&](qsizetype a, qsizetype b) {
        return entries[size_t(a)].hash == entries[size_t(b)].hash && batch.m_folderOf[a] == batch.m_folderOf[b]
            && entries[size_t(a)].lower == entries[size_t(b)].lower;
    };
    // Sorted by key so that equal names become neighbours; comparing integers first avoids most
    // string comparisons. Ties fall back to the position, because the rule for the last member
    // needs the batch order within a group.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Entry &x = entries[size_t(a)], &y = entries[size_t(b)];
        if (x.hash != y.hash)
            return x.hash < y.hash;
        if (batch.m_folderOf[a] != batch.m_folderOf[b])
            return batch.m_folderOf[a] < batch.m_folderOf[b];
        if (const int c = x.lower.compare(y.lower); c != 0)
            return c < 0;
        return a < b;
    });
    QHash<int, Problem> result;
    for (qsizetype i = 0; i < count; ++i) {
        const Shape shape = entries[size_t(i)].shape;
        if (shape == Shape::Empty)
            result.insert(int(i), Problem::Empty);
        else if (shape == Shape::Invalid)
            result.insert(int(i), Problem::Invalid);
    }
    // Each run of equal keys is one group. If items 0, 1 and 2 all become "a.txt", 0 and 1 are
    // duplicates, and 2 is Taken when its target is taken, otherwise Duplicate too.
    for (size_t g = 0; g < order.size();) {
        size_t end = g + 1;
        while (end < order.size() && sameKey(order[g], order[end]))
            ++end;
        for (size_t k = g; k < end; ++k) {
            const qsizetype i = order[k];
            const bool last = k + 1 == end;
            if (!last)
                result.insert(int(i), Problem::Duplicate);
            else if (taken[size_t(i)])
                result.insert(int(i), Problem::Taken);
            else if (end - g > 1)
                result.insert(int(i), Problem::Duplicate);
        }
        g = end;
    }
    return result;
}
