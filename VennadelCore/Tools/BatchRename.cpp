#include "Tools/BatchRename.h"

#include "Config/CoreText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <sys/stat.h>

namespace {

enum class Mode { Unchanged, Upper, Lower, Capitalized };

struct Parts
{
    QString stem;
    QString extension;
    bool hasExtension = false;
};

// The split at the last "." unless it is the name's first character.
Parts split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return { name, QString(), false };
    return { name.left(dot), name.mid(dot + 1), true };
}

QString capitalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool previousAlnum = false;
    for (qsizetype i = 0; i < text.size();) {
        char32_t code = text[i].unicode();
        qsizetype width = 1;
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
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (__builtin_mul_overflow(value, 10, &value)
            || (negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value)))
            return std::nullopt;
    }
    return value;
}

QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (end > start)
            out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

std::optional<QString> characters(const QString &text, const QString &range)
{
    if (range.isEmpty())
        return text;
    const QStringList chars = graphemes(text);
    const int64_t count = chars.size();
    auto slice = [&](int64_t from, int64_t to) { // 1-based, inclusive
        if (from > count || to < from)
            return QString();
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
        return slice(std::max<int64_t>(1, count - *k + 1), count);
    }
    const QStringList parts = range.split(u'-');
    const auto a = integer(parts[0]);
    if (!a || *a <= 0)
        return std::nullopt;
    if (parts.size() == 1)
        return slice(*a, *a);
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
        if (c == u'\\' && i + 1 < replacement.size()) {
            out += replacement[++i];
        } else if (c == u'$' && i + 1 < replacement.size() && replacement[i + 1].isDigit()) {
            int group = replacement[i + 1].digitValue();
            i += 1;
            while (i + 1 < replacement.size() && replacement[i + 1].isDigit()
                   && group * 10 + replacement[i + 1].digitValue() <= groups) {
                group = group * 10 + replacement[i + 1].digitValue();
                ++i;
            }
            if (group <= groups)
                out += match.captured(group);
        } else {
            out += c;
        }
    }
    return out;
}

QString twoDigits(int value)
{
    return QString::asprintf("%02d", value);
}

} // namespace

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

QString BatchRename::PatternError::description() const
{
    switch (kind) {
    case Kind::UnknownPlaceholder:
        return CoreText::format(QStringLiteral("Unknown placeholder [%@]"), { token });
    case Kind::UnclosedBracket:
        return CoreText::translate(QStringLiteral("A “[” isn't closed. Write “[[” for the bracket itself."));
    case Kind::InvalidRegularExpression:
        return CoreText::translate(QStringLiteral("The search isn't a valid regular expression."));
    }
    return {};
}

QString BatchRename::caseChangeName(CaseChange change)
{
    switch (change) {
    case CaseChange::Unchanged:
        return QStringLiteral("unchanged");
    case CaseChange::Upper:
        return QStringLiteral("upper");
    case CaseChange::Lower:
        return QStringLiteral("lower");
    case CaseChange::Capitalized:
        return QStringLiteral("capitalized");
    }
    return {};
}

std::optional<BatchRename::CaseChange> BatchRename::caseChangeFromName(const QString &name)
{
    for (CaseChange change : { CaseChange::Unchanged, CaseChange::Upper, CaseChange::Lower, CaseChange::Capitalized })
        if (caseChangeName(change) == name)
            return change;
    return std::nullopt;
}

std::optional<QString> BatchRename::expand(const Item &item, int64_t index, PatternError *error) const
{
    auto fail = [&](PatternError::Kind kind, const QString &token = {}) -> std::optional<QString> {
        if (error)
            *error = PatternError { kind, token };
        return std::nullopt;
    };
    const Parts parts = split(item.name);
    QString out;
    Mode mode = Mode::Unchanged;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        if (pattern.mid(i, 2) == QLatin1String("[[")) {
            out += u'[';
            i += 2;
            continue;
        }
        if (pattern.mid(i, 2) == QLatin1String("]]")) {
            out += u']';
            i += 2;
            continue;
        }
        if (pattern[i] != u'[') {
            // One user-perceived character at a time.
            qsizetype width = 1;
            if (pattern[i].isHighSurrogate() && i + 1 < n && pattern[i + 1].isLowSurrogate())
                width = 2;
            out += mapped(pattern.mid(i, width), mode == Mode::Capitalized ? Mode::Upper : mode);
            i += width;
            continue;
        }
        const qsizetype close = pattern.indexOf(u']', i + 1);
        if (close < 0)
            return fail(PatternError::Kind::UnclosedBracket);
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
        if (token.isEmpty())
            return fail(PatternError::Kind::UnknownPlaceholder, token);
        const QChar key = token[0];
        const QString argument = token.mid(1);
        std::optional<QString> value;
        const QDateTime local = item.modified ? item.modified->toLocalTime() : QDateTime();
        auto dated = [&](auto part) -> std::optional<QString> {
            if (!argument.isEmpty())
                return std::nullopt;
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
            if (argument.isEmpty())
                value = QDir(item.folder).dirName() == QLatin1String(".") ? QString() : QDir(item.folder).dirName();
            if (argument.isEmpty() && item.folder == QLatin1String("/"))
                value = QString();
            break;
        case u'G':
            if (argument.isEmpty()) {
                const QString parent = QDir::cleanPath(item.folder + QStringLiteral("/.."));
                value = parent == QLatin1String("/") ? QString() : QDir(parent).dirName();
            }
            break;
        case u'C': {
            int64_t start = counterStart, step = counterStep, width = counterWidth;
            QString rest = argument;
            bool ok = true;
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
                return fail(PatternError::Kind::UnknownPlaceholder, token);
            const uint64_t magnitude = counter < 0 ? uint64_t(0) - uint64_t(counter) : uint64_t(counter);
            QString digits = QString::number(magnitude);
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
            return fail(PatternError::Kind::UnknownPlaceholder, token);
        out += mapped(*value, mode);
    }
    return out;
}

std::optional<QString> BatchRename::replace(const QString &name, const QString &originalExtension,
                                            PatternError *error) const
{
    if (search.isEmpty())
        return name;
    QString body = name;
    QString tail;
    const QString protectedTail = u'.' + originalExtension;
    if (!replacesInExtension && !originalExtension.isEmpty() && name.endsWith(protectedTail)) {
        body = name.left(name.size() - protectedTail.size());
        tail = protectedTail;
    }
    if (isRegularExpression) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (!matchCase)
            options |= QRegularExpression::CaseInsensitiveOption;
        const QRegularExpression expression(search, options);
        if (!expression.isValid()) {
            if (error)
                *error = PatternError { PatternError::Kind::InvalidRegularExpression, {} };
            return std::nullopt;
        }
        const int groups = expression.captureCount();
        QString out;
        qsizetype last = 0;
        auto matches = expression.globalMatch(body);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            out += body.mid(last, match.capturedStart() - last);
            out += expandTemplate(replacement, match, groups);
            last = match.capturedEnd();
            if (firstOnly)
                break;
        }
        out += body.mid(last);
        return out + tail;
    }
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (firstOnly) {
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
    if (changesExtensionCase || !parts.hasExtension)
        return mapped(name, mode);
    return mapped(parts.stem, mode) + u'.' + parts.extension;
}

std::optional<QString> BatchRename::newName(const Item &item, int64_t index, PatternError *error) const
{
    auto expanded = expand(item, index, error);
    if (!expanded)
        return std::nullopt;
    const Parts original = split(item.name);
    auto replaced = replace(*expanded, original.extension, error);
    if (!replaced)
        return std::nullopt;
    QString result = changeCase(*replaced);
    if (result.endsWith(u'.') && original.extension.isEmpty() && pattern.endsWith(QLatin1String(".[E]")))
        result.chop(1);
    return result;
}

QHash<int, BatchRename::Problem> BatchRename::problems(const QStringList &oldPaths, const QStringList &newNames)
{
    QHash<int, Problem> result;
    QSet<QString> current;
    for (const QString &path : oldPaths)
        current.insert(QDir::cleanPath(path));
    // (device, inode) of the batch's items, read only when a target exists on disk.
    std::optional<QSet<QPair<quint64, quint64>>> batchInodes;
    auto inodeOf = [](const QString &path) -> std::optional<QPair<quint64, quint64>> {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return std::nullopt;
        return QPair<quint64, quint64>(quint64(info.st_dev), quint64(info.st_ino));
    };
    QHash<QString, int> claimed; // lower-cased target -> last position that claimed it
    const qsizetype count = std::min(oldPaths.size(), newNames.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = newNames[i];
        if (name.isEmpty()) {
            result.insert(int(i), Problem::Empty);
            continue;
        }
        if (name.contains(u'/') || name.contains(QChar(0)) || name == QLatin1String(".")
            || name == QLatin1String("..")) {
            result.insert(int(i), Problem::Invalid);
            continue;
        }
        const QString folder = Item::fromPath(oldPaths[i]).folder;
        const QString target = QDir::cleanPath(folder + u'/' + name);
        const QString folded = target.toLower();
        if (const auto it = claimed.constFind(folded); it != claimed.constEnd()) {
            result.insert(*it, Problem::Duplicate);
            result.insert(int(i), Problem::Duplicate);
        }
        claimed.insert(folded, int(i));
        if (current.contains(target))
            continue;
        const auto found = inodeOf(target);
        if (!found)
            continue;
        if (!batchInodes) {
            batchInodes.emplace();
            for (const QString &path : oldPaths)
                if (const auto inode = inodeOf(path))
                    batchInodes->insert(*inode);
        }
        // The same item under another spelling (a case-insensitive volume) is not taken.
        if (batchInodes->contains(*found))
            continue;
        result.insert(int(i), Problem::Taken);
    }
    return result;
}
