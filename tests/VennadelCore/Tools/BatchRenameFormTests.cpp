/*
 * Covers what lies between a rename dialog's fields and the renaming itself: typed numbers and
 * saved settings are read leniently into a BatchRename, a preview is computed for a list of items,
 * and the preview yields the placements to carry out. The preview tests use real files, because
 * whether a name is taken depends on what the folder holds. Problems are keyed by row, so items,
 * paths and new names have to stay in the same order throughout.
 */
#include "Tools/BatchRenameForm.h"

#include "Support/TempTree.h"

#include <gtest/gtest.h>

using VennadelTest::TempTree;
using Problem = BatchRename::Problem;

// Text that isn't entirely a 64-bit integer gives no number, and both field readers then fall back
// to 1. The counter may be negative, but the digit count is raised to at least 1, so "-3" reads as
// -3 and as 1. Blanks around the number aren't trimmed. One past INT64_MAX is rejected rather than
// wrapped or clamped.
TEST(BatchRenameForm, ReadsWholeNumbersOnly)
{
    const struct
    {
        const char *text;
        std::optional<int64_t> number;
        int64_t counter;
        int64_t digits;
    } cases[] = {
        { "5", 5, 5, 5 },
        { "+5", 5, 5, 5 },
        { "-3", -3, -3, 1 },
        { "0", 0, 0, 1 },
        { "", std::nullopt, 1, 1 },
        { "abc", std::nullopt, 1, 1 },
        { " 5", std::nullopt, 1, 1 },
        { "5 ", std::nullopt, 1, 1 },
        { "+", std::nullopt, 1, 1 },
        { "9223372036854775807", INT64_MAX, INT64_MAX, INT64_MAX },
        { "9223372036854775808", std::nullopt, 1, 1 },
        { "-9223372036854775808", INT64_MIN, INT64_MIN, 1 },
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(BatchRenameForm::wholeNumber(text), c.number) << c.text;
        EXPECT_EQ(BatchRenameForm::counterValue(text), c.counter) << c.text;
        EXPECT_EQ(BatchRenameForm::digitsValue(text), c.digits) << c.text;
    }
}

// A saved value may be absent or of another type altogether, such as a bare string where a map is
// expected; both give a default BatchRename.
TEST(BatchRenameForm, SavedSettingsTakeTheDefaultForEveryMissingOrMistypedEntry)
{
    EXPECT_EQ(BatchRenameForm::settings(QVariant()), BatchRename());
    EXPECT_EQ(BatchRenameForm::settings(QStringLiteral("[N]")), BatchRename());

    // The fields are moved away from their defaults, so an entry that settingsMap() or settings()
    // forgot would break the round trip.
    BatchRename changed;
    changed.pattern = QStringLiteral("[C1:3] [N].[E]");
    changed.search = QStringLiteral("a");
    changed.replacement = QStringLiteral("b");
    changed.isRegularExpression = true;
    changed.matchCase = true;
    changed.firstOnly = true;
    changed.replacesInExtension = true;
    changed.caseChange = BatchRename::CaseChange::Capitalized;
    changed.changesExtensionCase = false;
    changed.counterStart = 7;
    changed.counterStep = -2;
    changed.counterWidth = 4;
    EXPECT_EQ(BatchRenameForm::settings(BatchRenameForm::settingsMap(changed)), changed);

    // Bad entries are replaced one by one while the good ones, such as the step of -2, survive.
    // Loose QVariant conversion wouldn't do: 3.5 converts to true and "many" to 0, but the
    // expected values are the defaults false and 1.
    QVariantMap wrong = BatchRenameForm::settingsMap(changed);
    wrong.insert(QStringLiteral("case"), QStringLiteral("sideways"));
    wrong.insert(QStringLiteral("start"), QStringLiteral("many"));
    wrong.insert(QStringLiteral("regex"), 3.5);
    wrong.remove(QStringLiteral("pattern"));
    BatchRename expected = changed;
    expected.caseChange = BatchRename::CaseChange::Unchanged;
    expected.counterStart = 1;
    expected.isRegularExpression = false;
    expected.pattern = BatchRename().pattern;
    EXPECT_EQ(BatchRenameForm::settings(wrong), expected);
}

namespace {

// Real files on disk, of which the names in `names` form the batch. Those in `others` exist in the
// same folder but are left out of the items, so a new name can collide with them.
struct Folder
{
    TempTree tree;
    QList<BatchRenameForm::Item> items;

    explicit Folder(const QStringList &names, const QStringList &others = {})
    {
        for (const QString &name : names)
            items.append({ tree.file(name, "x"), std::nullopt });
        for (const QString &name : others)
            tree.file(name, "y");
    }

    BatchRenameForm::Preview preview(const QString &pattern) const
    {
        BatchRename rename;
        rename.pattern = pattern;
        // The batch is built from the items' paths in item order, which is what lets a problem's
        // index name a row.
        QStringList paths;
        for (const auto &item : items)
            paths.append(item.path);
        return BatchRenameForm::preview(rename, items, BatchRename::Batch(paths, true));
    }
};

} // namespace

// A pattern error and per-row problems are separate: "[Q]" yields no usable names, so both rows
// count as changed, yet no row is reported as Empty. The empty pattern is valid by contrast, and
// there each row is Empty. "[N].[E]" rebuilds the names as they are, so there is nothing to
// rename.
TEST(BatchRenameForm, RenameIsPossibleOnlyWithoutErrorOrProblemAndWithAChange)
{
    const Folder folder({ "a.txt", "b.txt" }, { "taken.txt" });
    const struct
    {
        const char *pattern;
        int changed;
        bool error;
        QHash<int, Problem> problems;
        bool canRename;
    } cases[] = {
        { "[N].[E]", 0, false, {}, false },
        { "[N]-[C].[E]", 2, false, {}, true },
        { "[Q]", 2, true, {}, false },
        { "[N", 2, true, {}, false },
        { "same.txt", 2, false, { { 0, Problem::Duplicate }, { 1, Problem::Duplicate } }, false },
        { "[N]", 2, false, {}, true },
        { "a/[N]", 2, false, { { 0, Problem::Invalid }, { 1, Problem::Invalid } }, false },
        { "", 2, false, { { 0, Problem::Empty }, { 1, Problem::Empty } }, false },
        // b gives up its name in the same batch, so a may take it; "taken" belongs to an item left out.
        { "[C]", 2, false, {}, true },
    };
    for (const auto &c : cases) {
        const BatchRenameForm::Preview preview = folder.preview(QString::fromUtf8(c.pattern));
        EXPECT_EQ(preview.changed, c.changed) << c.pattern;
        EXPECT_EQ(preview.patternError.has_value(), c.error) << c.pattern;
        EXPECT_EQ(preview.problems, c.problems) << c.pattern;
        EXPECT_EQ(preview.canRename(), c.canRename) << c.pattern;
        EXPECT_EQ(preview.total, 2);
    }
    // With a single item "taken.txt" can't be a duplicate within the batch, so the clash with the
    // file left out shows as Taken.
    const Folder one({ "a.txt" }, { "taken.txt" });
    EXPECT_EQ(one.preview(QStringLiteral("taken.txt")).problems, (QHash<int, Problem>{ { 0, Problem::Taken } }));
    // The counter runs 2, 1 over the files "1" and "2", so they exchange names. Each target exists
    // on disk, but its holder leaves it in the same batch, and the rename stays possible.
    const Folder swap({ "1", "2" });
    BatchRename rename;
    rename.pattern = QStringLiteral("[C]");
    rename.counterStart = 2;
    rename.counterStep = -1;
    QStringList paths = { swap.items[0].path, swap.items[1].path };
    EXPECT_TRUE(BatchRenameForm::preview(rename, swap.items, BatchRename::Batch(paths, true)).canRename());
}

// "[N].txt" leaves c.txt and b.txt as they are, so only a.md gets a placement.
TEST(BatchRenameForm, PlacementsAreTheChangedItemsInRowOrder)
{
    const Folder folder({ "c.txt", "a.md", "b.txt" });
    const BatchRenameForm::Preview preview = folder.preview(QStringLiteral("[N].txt"));
    const QList<ItemPlacement> placements = BatchRenameForm::placements(folder.items, preview);
    ASSERT_EQ(placements.size(), 1);
    EXPECT_EQ(placements[0].source, folder.tree.path("a.md"));
    EXPECT_EQ(placements[0].target, folder.tree.path("a.txt"));

    // The counter follows the rows c, a, b rather than the alphabet, so the first row becomes x1
    // and the third x3.
    const QList<ItemPlacement> all = BatchRenameForm::placements(folder.items, folder.preview(QStringLiteral("x[C]")));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].target, folder.tree.path("x1"));
    EXPECT_EQ(all[2].target, folder.tree.path("x3"));
}
