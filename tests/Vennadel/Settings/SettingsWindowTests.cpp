/*
 * Operates the settings window, its key bindings pane and the theme chooser as a user would, and
 * checks what they pass to their callbacks. The window collects edits for a short time and then
 * hands them over as one batch of values and bindings, so the tests wait for a hand-over or force
 * it with write(). The controls do not change the configuration themselves: a new state reaches
 * them through update(), which must not count as an edit.
 */
#include "Settings/KeyBindingsModel.h"
#include "Settings/KeyBindingsViewController.h"
#include "Settings/SettingsForm.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/ThemeChooser.h"
#include "Settings/ThemeSwatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One batch as the window's callback received it, copied so that it can be examined later.
struct Handed
{
    QJsonObject values;
    VennadelConfig::BindingChanges bindings;
};

// Opens the window on a given configuration and finds its controls by what they show, since they
// are not reachable by name. A pane is meant by its index in forms().
class SettingsWindowTest : public testing::Test
{
protected:
    // A test calls this itself, after it has prepared the configuration. The callback appends to
    // handed, so the size of that list is the number of hand-overs.
    void open(const VennadelConfig &config = {})
    {
        window = std::make_unique<SettingsWindowController>(
            config,
            [this](const QJsonObject &values, const VennadelConfig::BindingChanges &bindings) {
                handed.append({ values, bindings });
            },
            SettingsForm::Services{});
        window->show();
    }
    // Returns the first control of the type in the pane that passes the test. If there is none,
    // the failure is recorded and the result is null, but the test goes on, so callers check the
    // pointer before using it.
    template<typename T>
    T *find(int pane, const std::function<bool(T *)> &test) const
    {
        for (T *widget : window->forms()[pane]->widget()->findChildren<T *>()) {
            if (test(widget))
                return widget;
        }
        ADD_FAILURE() << "no such control in pane " << pane;
        return nullptr;
    }
    // Recognises a popup by a value it offers, not by the one selected, so it is found whatever
    // the configuration says.
    QComboBox *popupShowing(int pane, const QString &data) const
    {
        return find<QComboBox>(pane, [&](QComboBox *box) { return box->findData(data) >= 0; });
    }
    QCheckBox *checkbox(int pane, const QString &title) const
    {
        return find<QCheckBox>(pane, [&](QCheckBox *box) { return box->text() == title; });
    }
    // Finds a field by the number it shows at the moment. If two fields of a pane show the same
    // number, the first one wins, and after an edit the old number no longer finds it.
    QDoubleSpinBox *field(int pane, double shown) const
    {
        return find<QDoubleSpinBox>(pane, [&](QDoubleSpinBox *box) { return box->value() == shown; });
    }
    void waitForHandOver(int count = 1)
    {
        // Hand-overs come after a delay; this keeps processing events for up to two seconds until
        // the expected number has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(handed.size(), count, 2000);
    }

    std::unique_ptr<SettingsWindowController> window;
    QList<Handed> handed;
};

TEST_F(SettingsWindowTest, EditsWithinTheIntervalAreHandedOverOnceWithTheirLatestValues)
{
    open();
    QComboBox *theme = popupShowing(1, QStringLiteral("nord"));
    ASSERT_TRUE(theme);
    // The signal is emitted by hand because setCurrentIndex does not emit activated, which Qt
    // reserves for a choice made by the user.
    theme->activated(theme->findData(QStringLiteral("nord")));
    theme->activated(theme->findData(QStringLiteral("dracula")));
    QCheckBox *hidden = checkbox(3, QStringLiteral("Show hidden files"));
    ASSERT_TRUE(hidden);
    hidden->click();
    window->keys()->onBindingsChange({ { QStringLiteral("newPanel"), QStringList{ QStringLiteral("f2") } } });
    waitForHandOver();
    // Two theme choices, a checkbox and a binding make one batch. The theme appears once, with the
    // later value.
    EXPECT_EQ(handed[0].values,
              (QJsonObject{ { "theme", "dracula" }, { "showHiddenFiles", true } }));
    EXPECT_EQ(handed[0].bindings.value(QStringLiteral("newPanel")), QStringList{ "f2" });
    // An empty batch hands nothing over.
    window->write();
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(SettingsWindowTest, AValueWrittenByHandIsShownAsAnExtraItem)
{
    // Neither value is among the regular choices of its popup. The popups are therefore looked up
    // by a regular one, "de" and "option+cmd", and must have gained an item for the configured
    // value.
    VennadelConfig config;
    config.language = QStringLiteral("fr");
    config.superKey = QStringLiteral("ctrl");
    open(config);
    QComboBox *language = popupShowing(0, QStringLiteral("de"));
    ASSERT_TRUE(language);
    EXPECT_EQ(language->currentText(), "fr");
    QComboBox *super = popupShowing(2, QStringLiteral("option+cmd"));
    ASSERT_TRUE(super);
    EXPECT_EQ(super->currentData().toString(), "ctrl");
    // Nothing was written by showing it.
    window->write();
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(SettingsWindowTest, AColourWellShowsTheColourWithItsAlphaAndTheAccentForAnythingElse)
{
    VennadelConfig config;
    // The last pair of digits is the alpha: 89, b4, fa are the colour and 80 its opacity. QColor
    // itself reads eight digits with the alpha first, so the text cannot simply be passed to it.
    config.activeBorderColor = QStringLiteral("#89b4fa80");
    // QColor would know this name, but the setting takes it as no colour, and the well falls back
    // to the palette's highlight.
    config.inactiveBorderColor = QStringLiteral("blue");
    open(config);
    const QList<QToolButton *> wells = window->forms()[1]->widget()->findChildren<QToolButton *>();
    ASSERT_EQ(wells.size(), 2);
    EXPECT_EQ(wells[0]->property("color").value<QColor>(), QColor(0x89, 0xb4, 0xfa, 0x80));
    EXPECT_EQ(wells[1]->property("color").value<QColor>(), QApplication::palette().color(QPalette::Highlight));
}

// The columns are written as one array, so the second click has to build on the first one, which
// is still waiting. Built from the opened configuration, it would lose "kind". The array has a
// fixed order, with "kind" before the two columns already on.
TEST_F(SettingsWindowTest, TwoColumnsTurnedOnQuicklyAreBothWritten)
{
    open();
    checkbox(3, QStringLiteral("Kind"))->click();
    checkbox(3, QStringLiteral("Tags"))->click();
    waitForHandOver();
    EXPECT_EQ(handed[0].values.value("columns").toArray(), (QJsonArray{ "kind", "size", "modified", "tags" }));
}

TEST_F(SettingsWindowTest, BothGapsEditedQuicklyAreBothWritten)
{
    open();
    // Both fields are looked up by their default values before either is changed.
    QDoubleSpinBox *inner = field(2, 4);
    QDoubleSpinBox *outer = field(2, 8);
    ASSERT_TRUE(inner && outer);
    inner->setValue(6);
    outer->setValue(12);
    waitForHandOver();
    // The gaps are one object in the settings, so the second edit must keep the first: 6 and 12,
    // not 4 and 12.
    EXPECT_EQ(handed[0].values.value("gaps").toObject(), (QJsonObject{ { "inner", 6.0 }, { "outer", 12.0 } }));
}

TEST_F(SettingsWindowTest, APercentageIsShownForTheFractionAndWrittenBack)
{
    open();
    // The field shows 5 for the fraction 0.05; one step up makes it 6, written as 0.06.
    QDoubleSpinBox *step = field(2, 5);
    ASSERT_TRUE(step);
    step->stepUp();
    waitForHandOver();
    EXPECT_DOUBLE_EQ(handed[0].values.value("resizeStep").toDouble(), 0.06);
    EXPECT_TRUE(field(0, 50)); // the folder history limit
}

TEST_F(SettingsWindowTest, UpdateShowsTheFileStateInEveryPane)
{
    open();
    VennadelConfig changed;
    changed.showHiddenFiles = true;
    // Written with a capital on purpose: the popup must still select its item "nord".
    changed.theme = QStringLiteral("Nord");
    changed.inactiveDimming = 0.3;
    // Two commands share a key, which the pane has to count as two commands in its status line.
    changed.bindingOverrides.insert(QStringLiteral("newPanel"), { QStringLiteral("f19") });
    changed.bindingOverrides.insert(QStringLiteral("quit"), { QStringLiteral("f19") });
    window->update(changed);
    EXPECT_TRUE(checkbox(3, QStringLiteral("Show hidden files"))->isChecked());
    EXPECT_EQ(popupShowing(1, QStringLiteral("nord"))->currentData().toString(), "nord");
    // The slider works in per cent, so a dimming of 0.3 is shown as 30.
    EXPECT_EQ(find<QSlider>(1, [](QSlider *) { return true; })->value(), 30);
    EXPECT_EQ(window->keys()->statusLabel()->text(), "2 commands share keys, shown in red.");
    // Forces a hand-over of whatever is waiting. Nothing may be, or a reload would write the
    // file's own values back.
    window->write();
    EXPECT_TRUE(handed.isEmpty());
}

// Tests the key bindings pane alone. Its callback stores the changes in sent and does not feed
// them back, so the pane keeps working from the configuration it was last given.
class KeyBindingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        pane = std::make_unique<KeyBindingsViewController>(VennadelConfig{});
        pane->onBindingsChange = [this](const VennadelConfig::BindingChanges &bindings) { sent.append(bindings); };
        pane->resize(820, 520);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    // Finds a button by its exact title and returns null if there is none, so a renamed button has
    // to be renamed here as well.
    QPushButton *button(const QString &title) const
    {
        for (QPushButton *button : pane->findChildren<QPushButton *>()) {
            if (button->text() == title)
                return button;
        }
        return nullptr;
    }

    std::unique_ptr<KeyBindingsViewController> pane;
    QList<VennadelConfig::BindingChanges> sent;
};

TEST_F(KeyBindingsTest, EveryKeyIsRecordedEscapeIncludedAndAClickCancels)
{
    // The number of commands listed without a filter; it changes when a command is added or
    // removed.
    EXPECT_EQ(pane->model()->rowCount(), 117);
    EXPECT_FALSE(button("Record Key…")->isEnabled());
    pane->select(QStringLiteral("newPanel"));
    EXPECT_TRUE(button("Record Key…")->isEnabled());
    EXPECT_FALSE(button("Use Default")->isEnabled());

    pane->recordKey();
    EXPECT_TRUE(pane->isRecording());
    EXPECT_FALSE(button("Unbind")->isEnabled());
    // While recording, Escape is a key like others and becomes the binding instead of ending the
    // recording.
    QTest::keyClick(pane->tableView(), Qt::Key_Escape);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("newPanel")), QStringList{ "escape" });
    EXPECT_FALSE(pane->isRecording());

    pane->addKey();
    QTest::keyClick(pane->tableView(), Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(sent.size(), 2);
    // addKey extends the bindings in the current configuration. That is still the default one, as
    // the pane was not reloaded, so "escape" from the first change is not in the list.
    QStringList expected = TileAction(TileAction::NewPanel).defaultBindings();
    expected.append(QStringLiteral("option+shift+left")); // never "super"
    EXPECT_EQ(sent[1].value(QStringLiteral("newPanel")), expected);

    pane->recordKey();
    // A click elsewhere ends the recording without a change. The letter typed next belongs to the
    // search field, and the count stays at 2.
    QTest::mouseClick(pane->searchField(), Qt::LeftButton);
    EXPECT_FALSE(pane->isRecording());
    QTest::keyClick(pane->searchField(), Qt::Key_A);
    EXPECT_EQ(sent.size(), 2);
}

// Goes the whole way without the mouse: the filter leaves one row, Down selects it, Return starts
// recording and F9 becomes the binding.
TEST_F(KeyBindingsTest, TheKeyboardFindsARowAndRecordsItsKey)
{
    QTest::keyClicks(pane->searchField(), QStringLiteral("new panel"));
    ASSERT_EQ(pane->model()->rowCount(), 1);
    pane->tableView()->setFocus();
    QTest::keyClick(pane->tableView(), Qt::Key_Down);
    EXPECT_TRUE(button("Record Key…")->isEnabled());
    QTest::keyClick(pane->tableView(), Qt::Key_Return);
    ASSERT_TRUE(pane->isRecording());
    QTest::keyClick(pane->tableView(), Qt::Key_F9);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("newPanel")), QStringList{ "f9" });
}

TEST_F(KeyBindingsTest, AConflictShowsInRedAfterTheReloadAndTheSelectionStays)
{
    pane->select(QStringLiteral("quit"));
    VennadelConfig config;
    // Gives "quit" the default keys of another command that keeps them, so the two collide.
    config.bindingOverrides.insert(QStringLiteral("quit"), TileAction(TileAction::NewPanel).defaultBindings());
    pane->update(config);
    KeyBindingsModel *model = pane->model();
    const int quit = model->shownIndex(QStringLiteral("quit"));
    EXPECT_EQ(model->data(model->index(quit, KeyBindingsModel::Keys), Qt::ForegroundRole).value<QColor>(),
              QColor(0xdc, 0x26, 0x26));
    EXPECT_EQ(model->data(model->index(quit, KeyBindingsModel::Keys), Qt::ToolTipRole).toString(),
              "Also the key of: New panel");
    // The selection was made before the update and has to be on the same command afterwards.
    EXPECT_EQ(pane->tableView()->selectionModel()->selectedRows().first().row(), quit);
    EXPECT_TRUE(button("Use Default")->isEnabled());
    button("Use Default")->click();
    ASSERT_EQ(sent.size(), 1);
    // An entry without a value stands for removing the override, which brings back the default
    // keys.
    EXPECT_FALSE(sent[0].value(QStringLiteral("quit")).has_value());

    // The conflict filter leaves the two colliding commands. The search text then narrows these
    // further to none, and with no row selected the button is disabled.
    pane->conflictsBox()->setChecked(true);
    EXPECT_EQ(model->rowCount(), 2);
    pane->searchField()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(button("Record Key…")->isEnabled());
}

} // namespace

namespace {

// Checks which swatch has the ring for a configured theme, and that clicking or pressing Space on
// a swatch reports its name through onChoose.
TEST(ThemeChooser, TheRingFollowsTheConfiguredThemeAndAChoiceGoesToTheCallback)
{
    // Upper and lower case do not matter, and an empty or unknown name falls back to "none".
    const std::pair<const char *, const char *> cases[] = {
        { "none", "none" }, { "Nord", "nord" }, { "", "none" }, { "solarized", "none" }, { "dracula", "dracula" },
    };
    for (const auto &[setting, selected] : cases)
        EXPECT_EQ(ThemeChooser::selectedName(setting), selected) << setting;

    VennadelConfig config;
    ThemeChooser chooser(config);
    QStringList chosen;
    chooser.onChoose = [&chosen](const QString &name) { chosen << name; };
    chooser.show();
    ASSERT_EQ(chooser.swatches().size(), 5);
    EXPECT_TRUE(chooser.swatches()[0]->isSelected());
    EXPECT_EQ(chooser.swatches()[0]->title(), "System Colors");
    QTest::mouseClick(chooser.swatches()[4], Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList{ "dracula" });
    EXPECT_TRUE(chooser.swatches()[0]->isSelected()); // only the reload moves the ring
    chooser.swatches()[2]->setFocus();
    QTest::keyClick(chooser.swatches()[2], Qt::Key_Space);
    EXPECT_EQ(chosen.last(), "catppuccin-latte");

    // The ring moves when the new configuration arrives: index 3 is "nord", matched despite the
    // capitals, and the first swatch gives the ring up.
    config.theme = QStringLiteral("NORD");
    chooser.update(config);
    EXPECT_TRUE(chooser.swatches()[3]->isSelected());
    EXPECT_FALSE(chooser.swatches()[0]->isSelected());
}

} // namespace
