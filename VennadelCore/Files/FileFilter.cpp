#include "FileFilter.h"

#include "FilterIndex.h"

#include <vector>

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QString foldedUnicode(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        if (c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::category(u) != QChar::Mark_NonSpacing)
                out.append(decomposed.mid(i, 2));
            ++i;
            continue;
        }
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    // Qt folds case one character to one; the sharp s is the common full folding that it leaves out.
    out = out.toCaseFolded();
    out.replace(QChar(0x00DF), QLatin1String("ss"));
    out.replace(QChar(0x1E9E), QLatin1String("ss"));
    return out.normalized(QString::NormalizationForm_C);
}

// The folded form of every character below U+0250 (Latin letters with their accents), so that the common
// non-ASCII names need no normalisation. Such characters fold one by one exactly as in a whole string.
constexpr char16_t TableEnd = 0x250;

const std::vector<QString> &latinTable()
{
    static const std::vector<QString> table = [] {
        std::vector<QString> t(TableEnd);
        for (char16_t u = 0; u < TableEnd; ++u)
            t[u] = foldedUnicode(QString(QChar(u)));
        return t;
    }();
    return table;
}

} // namespace

QString FileFilter::folded(const QString &text)
{
    if (isAscii(text))
        return text.toLower();
    bool latin = true;
    for (QChar c : text) {
        if (c.unicode() >= TableEnd) {
            latin = false;
            break;
        }
    }
    if (!latin)
        return foldedUnicode(text);
    const std::vector<QString> &table = latinTable();
    QString out;
    out.reserve(text.size() + 2);
    for (QChar c : text)
        out += table[c.unicode()];
    return out;
}

FileItems FileFilter::apply(const QString &text, const FileItems &items)
{
    if (text.isEmpty())
        return items;
    const QString needle = folded(text);
    FileItems result;
    for (const FileItem &item : items) {
        if (needle.isEmpty() || folded(item.name).contains(needle))
            result.append(item);
    }
    return result;
}

FileItems FileFilter::apply(const QString &text, const FileItems &items, const FilterIndex &index)
{
    if (text.isEmpty())
        return items;
    if (index.count() != items.size())
        return apply(text, items);
    const QList<qsizetype> hits = index.matches(text);
    FileItems result;
    result.reserve(hits.size());
    for (qsizetype i : hits)
        result.append(items.at(i));
    return result;
}

std::optional<FileFilter::Range> FileFilter::match(const QString &text, const QString &name)
{
    const QString needle = folded(text);
    if (text.isEmpty() || needle.isEmpty())
        return std::nullopt;
    // Fold the name unit by unit (a character with the combining marks after it), remembering for every folded
    // code unit the original unit it came from, so that a hit maps back to the name's own range.
    QString haystack;
    std::vector<qsizetype> unitStart;
    std::vector<qsizetype> unitEnd;
    std::vector<qsizetype> owner;
    haystack.reserve(name.size());
    qsizetype i = 0;
    while (i < name.size()) {
        qsizetype end = i + ((name.at(i).isHighSurrogate() && i + 1 < name.size()) ? 2 : 1);
        while (end < name.size() && name.at(end).category() == QChar::Mark_NonSpacing)
            ++end;
        const QString piece = folded(name.mid(i, end - i));
        const qsizetype unit = qsizetype(unitStart.size());
        unitStart.push_back(i);
        unitEnd.push_back(end);
        haystack.append(piece);
        owner.insert(owner.end(), size_t(piece.size()), unit);
        i = end;
    }
    const qsizetype at = haystack.indexOf(needle);
    if (at < 0)
        return std::nullopt;
    const qsizetype first = owner[size_t(at)];
    const qsizetype last = owner[size_t(at + needle.size() - 1)];
    return Range { unitStart[size_t(first)], unitEnd[size_t(last)] - unitStart[size_t(first)] };
}
