/*
 * Checks how edits of the settings become stored values, and how the list of key bindings is shown
 * and searched. A batch gathers edits until take() hands them over, and the SettingsEdits
 * functions turn a single input into the value to store. The binding table is built from a
 * configuration whose overrides replace the default keys of an action; built without one, it shows
 * the defaults. Its rows are addressed by name or by index, and filtered() returns indexes.
 */
#include "Config/KeyBindingTable.h"
#include "Config/SettingsBatch.h"
#include "Config/SettingsEdits.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum PanelColumn;

// Only the last value of a key counts, so "gaps" goes from 1 to 2. A binding edit has three forms:
// a list of keys, an empty list for no key at all, and nullopt for a return to the default.
TEST(SettingsBatch, KeepsTheLatestValueOfEachKeyAndEveryBindingEdit)
{
    SettingsBatch batch;
    EXPECT_TRUE(batch.isEmpty());
    batch.add({ { "gaps", 1 }, { "theme", "nord" } });
    batch.add({ { "gaps", 2 } }, { { "newPanel", QStringList{ "cmd+n" } } });
    batch.add({}, { { "newPanel", std::nullopt }, { "quit", QStringList{} } });
    EXPECT_EQ(batch.values(), (QJsonObject{ { "gaps", 2 }, { "theme", "nord" } }));
    // Checked apart from the value, because value() gives an empty optional for a missing entry
    // too. A missing entry means no edit, while one that holds nullopt is the edit back to the
    // default.
    ASSERT_TRUE(batch.bindings().contains("newPanel"));
    EXPECT_FALSE(batch.bindings().value("newPanel").has_value()); // "Use Default" after a key
    EXPECT_EQ(batch.bindings().value("quit"), QStringList{});
    batch.add({}, { { "newPanel", QStringList{ "f2" } } }); // a key after "Use Default"
    EXPECT_EQ(batch.bindings().value("newPanel"), QStringList{ "f2" });

    // take() returns both maps and leaves the batch empty, so the same edits aren't handed out
    // twice.
    const auto [values, bindings] = batch.take();
    EXPECT_EQ(values.size(), 2);
    EXPECT_EQ(bindings.size(), 2);
    EXPECT_TRUE(batch.isEmpty());
}

// A column switched on finds its usual place when the others are in their usual order: Kind goes
// before Size and Modified. Where the user has put Modified before Size, that order is kept and
// Created goes last. Switching off removes every occurrence.
TEST(SettingsEdits, ColumnsGoInTheirPlaceAndTheUsersOrderStays)
{
    struct Case
    {
        QList<PanelColumn> from;
        PanelColumn column;
        bool on;
        QList<PanelColumn> to;
    };
    const Case cases[] = {
        { { Size, Modified }, Kind, true, { Kind, Size, Modified } },
        { { Size, Modified }, Tags, true, { Size, Modified, Tags } },
        { { Size, Modified }, Size, false, { Modified } },
        { { Size }, Size, false, {} },
        { { Size, Modified, Size }, Size, false, { Modified } }, // named twice by hand: both go
        { { Modified, Size }, Created, true, { Modified, Size, Created } },
        { { Size, Modified }, Size, true, { Size, Modified } }, // never twice
    };
    // Compared element by element: Qt's QList == hands an empty list's null data to memcmp, which UBSan reports.
    for (const Case &c : cases) {
        const QList<PanelColumn> toggled = SettingsEdits::toggledColumns(c.from, c.column, c.on);
        EXPECT_TRUE(std::ranges::equal(toggled, c.to)) << int(c.column) << c.on << " gave " << toggled.size();
    }
    EXPECT_EQ(SettingsEdits::columnsValue({ Kind, Tags }), (QJsonArray{ "kind", "tags" }));
}

// The limits apply to the number as entered, before it is divided: 6 lies within 1 to 50 and then
// becomes 6 / 100 = 0.06. Whole numbers are cut, not rounded, so 55.7 gives 55, while slider
// values are rounded to two places, so 0.127 gives 0.13.
TEST(SettingsEdits, NumbersAreClampedScaledAndTyped)
{
    EXPECT_EQ(SettingsEdits::number(5000, 10, 1000, true), QJsonValue(1000));
    EXPECT_TRUE(SettingsEdits::number(55.7, 10, 1000, true).isDouble());
    // toInteger() returns 0 for a number with a fraction, so 55 proves that the fraction is gone.
    // isDouble() can't show this, as it is true for every JSON number.
    EXPECT_EQ(SettingsEdits::number(55.7, 10, 1000, true).toInteger(), 55);
    EXPECT_DOUBLE_EQ(SettingsEdits::number(6, 1, 50, false, 100).toDouble(), 0.06);
    EXPECT_DOUBLE_EQ(SettingsEdits::number(-3, 0, 40, false).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(SettingsEdits::sliderValue(0.333), 0.33);
    EXPECT_DOUBLE_EQ(SettingsEdits::sliderValue(0.127), 0.13);
    EXPECT_EQ(SettingsEdits::colorText(1, 0, 0), "#ff0000");
    // Color parts run from 0 to 1. Each byte divided by 255 has to come back as the same byte
    // after scaling, not one lower.
    EXPECT_EQ(SettingsEdits::colorText(0x89 / 255.0, 0xb4 / 255.0, 0xfa / 255.0), "#89b4fa");
    EXPECT_EQ(SettingsEdits::gapsValue(6, 8), (QJsonObject{ { "inner", 6.0 }, { "outer", 8.0 } }));
}

// A capital letter or a digit starts a new word. "unmarkAll" and "invertMarks" have titles of
// their own, as splitting would give "Unmark all" and "Invert marks".
TEST(KeyBindingTable, TitlesAreMadeFromTheNames)
{
    const std::pair<const char *, const char *> cases[] = {
        { "moveToWorkspace1", "Move to workspace 1" }, { "newFolderWithSelection", "New folder with selection" },
        { "unmarkAll", "Deselect all" },               { "invertMarks", "Invert selection" },
        { "workspace1", "Workspace 1" },                { "open", "Open" },
    };
    for (const auto &[name, title] : cases)
        EXPECT_EQ(KeyBindingTable::title(name), title);
}

// Actions fill rows 0 to 44 and commands start at 45, so adding either one changes the numbers
// here. A query of blanks counts as no query and keeps all rows.
TEST(KeyBindingTable, ListsEveryActionThenEveryCommandAndTheDefaultsShareNoKey)
{
    const KeyBindingTable table;
    ASSERT_EQ(table.rows().size(), 117);
    EXPECT_EQ(table.rows().first().name, "focusLeft");
    EXPECT_EQ(table.rows()[44].name, "closeWorkspace");
    EXPECT_EQ(table.rows()[45].name, "open");
    EXPECT_EQ(table.rows()[45].group, KeyBindingTable::Group::Panel);
    EXPECT_EQ(table.row("undo")->group, KeyBindingTable::Group::App);
    EXPECT_EQ(table.row("connections")->group, KeyBindingTable::Group::App);
    EXPECT_TRUE(table.conflicts().isEmpty());
    EXPECT_EQ(table.filtered("  ", false).size(), 117);
    EXPECT_TRUE(table.filtered({}, true).isEmpty());
}

TEST(KeyBindingTable, SearchFindsTitlesNamesTextsAndShownKeys)
{
    VennadelConfig config;
    // The second text can't be read as a stroke, but stays in the row so that the user can find
    // and see it.
    config.bindingOverrides.insert("newPanel", { "super+return", "bogus+x" });
    const KeyBindingTable table(config);
    const auto names = [&](const QString &query) {
        QStringList found;
        for (int i : table.filtered(query, false))
            found << table.rows()[i].name;
        return found;
    };
    EXPECT_TRUE(names("NEW PANEL").contains("newPanel"));
    EXPECT_TRUE(names("toggleSplit").contains("toggleSplit"));
    EXPECT_TRUE(names("bogus").contains("newPanel")); // an unreadable text is found by its text
    EXPECT_TRUE(names("Alt+Return").contains("newPanel")); // super is Alt here
    // Readable keys are shown by their captions and unreadable ones as written, with three spaces
    // between them.
    EXPECT_EQ(table.shownKeys(*table.row("newPanel")), "Alt+Return   bogus+x");
}

TEST(KeyBindingTable, SharedKeysAreConflictsAndEditsHandOverTheirList)
{
    VennadelConfig config;
    const QStringList closeTile = TileAction(TileAction::CloseTile).defaultBindings();
    // Gives newPanel a key that closeTile already has by default. Both rows are then in conflict,
    // which is why one shared key counts as two.
    config.bindingOverrides.insert("newPanel", { closeTile.first() });
    // An empty override means no key, which differs from having no override: the row counts as
    // changed and shows a dash.
    config.bindingOverrides.insert("quit", {});
    const KeyBindingTable table(config);
    EXPECT_EQ(table.conflicts().size(), 2);
    EXPECT_EQ(table.conflictTitles(*table.row("newPanel")), "Close tile");
    EXPECT_EQ(table.filtered({}, true).size(), 2);
    const KeyBindingTable::Row &quit = *table.row("quit");
    EXPECT_EQ(table.shownKeys(quit), "—");
    EXPECT_TRUE(quit.isChanged());

    KeyBindingTable::Row row;
    row.keys = { "a", "b", "c" };
    // A key that is already in the list moves to the end instead of appearing twice. With true as
    // the last argument the new key replaces the whole list.
    EXPECT_EQ(KeyBindingTable::recorded(row, "b", false), (QStringList{ "a", "c", "b" }));
    EXPECT_EQ(KeyBindingTable::recorded(row, "d", false), (QStringList{ "a", "b", "c", "d" }));
    EXPECT_EQ(KeyBindingTable::recorded(row, "d", true), QStringList{ "d" });
    row.defaults = { "c", "b", "a" };
    EXPECT_TRUE(row.isChanged()); // the same keys in another order
}

} // namespace
