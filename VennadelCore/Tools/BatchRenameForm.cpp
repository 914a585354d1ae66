/*
 * Connects saved settings and typed text with BatchRename. Settings are written and read under the
 * same keys, and an entry that is absent or of an unfit type leaves the default in place. A
 * preview builds all names first and looks for problems only when none failed; the placements are
 * then derived from that preview. Items, batch and preview are matched by position, so all must
 * come from the same list in the same order.
 */
#include "BatchRenameForm.h"

#include "Base/CoreText.h"

#include <QDir>

#include <limits>

namespace {

// The keys are the stored format: after a change to one, entries saved under the old key are no
// longer found and the default applies.
const QString patternKey = QStringLiteral("pattern");
const QString searchKey = QStringLiteral("search");
const QString replacementKey = QStringLiteral("replacement");
const QString regexKey = QStringLiteral("regex");
const QString matchCaseKey = QStringLiteral("matchCase");
const QString firstOnlyKey = QStringLiteral("firstOnly");
const QString inExtensionKey = QStringLiteral("inExtension");
const QString caseKey = QStringLiteral("case");
const QString extensionCaseKey = QStringLiteral("extensionCase");
const QString startKey = QStringLiteral("start");
const QString stepKey = QStringLiteral("step");
const QString widthKey = QStringLiteral("width");

// Asks for the exact type without converting, so a number stored under a text key is ignored. A
// key missing from the map gives an invalid value and fails here too.
bool isType(const QVariant &value, QMetaType::Type type)
{
    return value.isValid() && value.typeId() == type;
}

// An integer entry: a whole number of any integer type.
std::optional<int64_t> integerEntry(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    default:
        // Values read back from an INI file come as text.
        if (value.typeId() == QMetaType::QString)
            return BatchRenameForm::wholeNumber(value.toString());
        return std::nullopt;
    }
}

// Text counts only when it is exactly "true" or "false"; "1" or "True" gives no value.
std::optional<bool> booleanEntry(const QVariant &value)
{
    if (isType(value, QMetaType::Bool))
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == QLatin1String("true"))
            return true;
        if (value.toString() == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

} // namespace

std::optional<int64_t> BatchRenameForm::wholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, which reaches the 64-bit minimum.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tests before multiplying, as signed overflow is undefined. Division rounds towards zero,
        // which makes the limit exact: at -922337203685477580 a further 8 still fits and gives the
        // minimum, while for 9 the limit is -922337203685477579 and the number is refused.
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum can't be negated, so its digits are valid only with a minus sign.
        if (value == std::numeric_limits<int64_t>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

// Text that isn't a number, such as an empty field or a lone "-" during typing, counts as 1. Zero
// and negative numbers are kept.
int64_t BatchRenameForm::counterValue(const QString &text)
{
    return wholeNumber(text).value_or(1);
}

// Like counterValue, but held to at least 1, so "0" and "-3" give 1 as well.
int64_t BatchRenameForm::digitsValue(const QString &text)
{
    return std::max<int64_t>(1, wholeNumber(text).value_or(1));
}

BatchRename BatchRenameForm::settings(const QVariant &saved)
{
    BatchRename rename;
    // Anything but a map, including a value never saved, gives the default settings.
    if (saved.typeId() != QMetaType::QVariantMap)
        return rename;
    const QVariantMap map = saved.toMap();
    auto text = [&](const QString &key, QString &field) {
        if (const QVariant value = map.value(key); isType(value, QMetaType::QString))
            field = value.toString();
    };
    auto flag = [&](const QString &key, bool &field) {
        if (const auto value = booleanEntry(map.value(key)))
            field = *value;
    };
    auto number = [&](const QString &key, int64_t &field) {
        if (const auto value = integerEntry(map.value(key)))
            field = *value;
    };
    text(patternKey, rename.pattern);
    text(searchKey, rename.search);
    text(replacementKey, rename.replacement);
    flag(regexKey, rename.isRegularExpression);
    flag(matchCaseKey, rename.matchCase);
    flag(firstOnlyKey, rename.firstOnly);
    flag(inExtensionKey, rename.replacesInExtension);
    // An unknown case name means Unchanged, so saved text can't produce a value outside the enum.
    if (const QVariant value = map.value(caseKey); isType(value, QMetaType::QString))
        rename.caseChange = BatchRename::caseChangeFromName(value.toString()).value_or(BatchRename::CaseChange::Unchanged);
    flag(extensionCaseKey, rename.changesExtensionCase);
    number(startKey, rename.counterStart);
    number(stepKey, rename.counterStep);
    number(widthKey, rename.counterWidth);
    return rename;
}

// The counters are stored as qlonglong because integerEntry accepts that type, whereas int64_t can
// be long, which it doesn't list. The width is held to at least 1 on the way out.
QVariantMap BatchRenameForm::settingsMap(const BatchRename &rename)
{
    return {
        { patternKey, rename.pattern },
        { searchKey, rename.search },
        { replacementKey, rename.replacement },
        { regexKey, rename.isRegularExpression },
        { matchCaseKey, rename.matchCase },
        { firstOnlyKey, rename.firstOnly },
        { inExtensionKey, rename.replacesInExtension },
        { caseKey, BatchRename::caseChangeName(rename.caseChange) },
        { extensionCaseKey, rename.changesExtensionCase },
        { startKey, qlonglong(rename.counterStart) },
        { stepKey, qlonglong(rename.counterStep) },
        { widthKey, qlonglong(std::max<int64_t>(1, rename.counterWidth)) },
    };
}

QString BatchRenameForm::Item::name() const
{
    return BatchRename::Item::fromPath(path).name;
}

QString BatchRenameForm::Item::folder() const
{
    return BatchRename::Item::fromPath(path).folder;
}

// Expects a batch built from the paths of these items in the same order, since problems are
// reported by position.
BatchRenameForm::Preview BatchRenameForm::preview(const BatchRename &rename, const QList<Item> &items,
                                                  const BatchRename::Batch &batch)
{
    QList<BatchRename::Item> engineItems;
    engineItems.reserve(items.size());
    for (const Item &item : items)
        engineItems.append(BatchRename::Item::fromPath(item.path, item.modified));
    BatchRename::Preview names = rename.newNames(engineItems);
    Preview preview;
    preview.total = int(items.size());
    preview.names.reserve(items.size());
    if (names.firstError) {
        preview.patternError = names.firstError->text();
        // One failure withdraws the names of the whole batch, including those that could be built,
        // and leaves problems empty.
        preview.names = QList<std::optional<QString>>(items.size());
    } else {
        for (const QString &name : std::as_const(names.names))
            preview.names.append(name);
        preview.problems = BatchRename::problems(batch, names.names);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        // An absent name counts as changed, so after a pattern error changed equals total. The
        // short-circuit keeps an absent name from being read.
        if (!preview.names[i] || *preview.names[i] != engineItems[i].name)
            ++preview.changed;
    }
    return preview;
}

// Lists only items whose name differs. It looks at the names and not at preview.problems, so an
// item with a problem is listed too.
QList<ItemPlacement> BatchRenameForm::placements(const QList<Item> &items, const Preview &preview)
{
    QList<ItemPlacement> placements;
    // The second bound allows for a preview with fewer names than items.
    for (qsizetype i = 0; i < items.size() && i < preview.names.size(); ++i) {
        const std::optional<QString> &name = preview.names[i];
        const BatchRename::Item item = BatchRename::Item::fromPath(items[i].path);
        if (!name || *name == item.name)
            continue;
        // For the root the slash is already there; adding another would give "//name".
        const QString target = item.folder == QLatin1String("/") ? u'/' + *name : item.folder + u'/' + *name;
        placements.append(ItemPlacement(QDir::cleanPath(items[i].path), target));
    }
    return placements;
}

QString BatchRenameForm::problemText(BatchRename::Problem problem)
{
    switch (problem) {
    case BatchRename::Problem::Empty:
        return CoreText::tr("The name is empty.");
    case BatchRename::Problem::Invalid:
        return CoreText::tr("The name can't have “/” in it, be “.” or “..”, or be longer than 255 bytes.");
    case BatchRename::Problem::Duplicate:
        return CoreText::tr("Another item gets the same name.");
    case BatchRename::Problem::Taken:
        return CoreText::tr("An item of the folder has this name.");
    }
    // Reached only by a value outside the enum.
    return {};
}
