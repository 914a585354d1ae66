/*
 * Checks the list of tour pages built from a configuration, and the window that walks through
 * them. The first test compares the key and button texts under default and overridden bindings,
 * with no window involved. The window tests share a fixture whose callbacks record into plain
 * members, so a click is verified by what was recorded. Closing the window leaves a number in the
 * settings file, so the fixture removes that entry before it builds and presents the window.
 */
#include "Settings/ThemeChooser.h"
#include "Settings/ThemeSwatch.h"
#include "Settings/TourSteps.h"
#include "Settings/TourWindowController.h"

#include "Config/SupportFiles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TourSteps, TenPagesWithTheKeysInForce)
{
    VennadelConfig config;
    QList<TourSteps::Step> steps = TourSteps::make(config);
    ASSERT_EQ(steps.size(), 10);
    EXPECT_TRUE(steps[0].text.contains("Super is Alt"));
    EXPECT_EQ(steps[0].keys[0].stroke, "Alt+Return");
    EXPECT_EQ(steps[0].tryIt, TourSteps::TryIt::SecondPanel);
    EXPECT_TRUE(steps[9].showsThemes);
    EXPECT_TRUE(steps[9].keys.isEmpty());
    EXPECT_EQ(steps[9].tryTitle, "Open Settings  Ctrl+,");
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(steps[i].keys.isEmpty()) << i;

    config.superKey = QStringLiteral("cmd");
    // An empty list leaves the action without a key, and the page then shows a dash in its place:
    // a pair that has lost its right half reads "Ctrl+Left —", and a range that has lost its start
    // reads "—…9".
    config.bindingOverrides.insert("focusRight", {});
    config.bindingOverrides.insert("workspace1", {});
    config.bindingOverrides.insert("newPanel", { "hyper+x", "super+n" }); // the first does not read
    config.bindingOverrides.insert("copyToOtherPanel", {});
    config.bindingOverrides.insert("moveToOtherPanel", {});
    config.bindingOverrides.insert("settings", {});
    steps = TourSteps::make(config, false);
    ASSERT_EQ(steps.size(), 10);
    EXPECT_TRUE(steps[0].text.contains("Super is Ctrl"));
    // Of the two strokes given for newPanel the first is dropped as unreadable, so the page names
    // the second, with super written as Ctrl.
    EXPECT_EQ(steps[0].keys[0].stroke, "Ctrl+N");
    EXPECT_EQ(steps[1].keys[0].stroke, "Ctrl+Left —");
    EXPECT_EQ(steps[1].keys[4].stroke, "—…9");
    EXPECT_EQ(steps[3].keys[1].stroke, "— —");
    EXPECT_EQ(steps[9].tryTitle, "Open Settings  —");
    EXPECT_EQ(steps[8].tryIt, TourSteps::TryIt::None); // no window to connect from
}

class TourWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // This has to happen before the window is shown, or a number left by an earlier test could
        // satisfy the check for the seen mark.
        QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove(TourWindowController::seenKey());
        TourWindowController::Actions actions;
        actions.perform = [this](TileAction action) { performed.append(action); };
        actions.chooseTheme = [this](const QString &name) { themes.append(name); };
        actions.openSettings = [this] { ++settings; };
        tour = std::make_unique<TourWindowController>(VennadelConfig{}, actions);
        tour->present(nullptr);
    }
    // Opens the file through a QSettings object of its own. A missing entry gives 0, which differs
    // from the 2 expected after closing.
    static int seen()
    {
        return QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat)
            .value(TourWindowController::seenKey(), 0)
            .toInt();
    }

    std::unique_ptr<TourWindowController> tour;
    QList<TileAction> performed;
    QStringList themes;
    int settings = 0;
};

TEST_F(TourWindowTest, PagesWithTheKeysAndTheButtons)
{
    EXPECT_EQ(tour->index(), 0);
    EXPECT_EQ(tour->counter()->text(), "1 of 10");
    EXPECT_TRUE(tour->backButton()->isHidden());
    // Left on the first page stays there instead of wrapping round to the last.
    QTest::keyClick(tour.get(), Qt::Key_Left);
    EXPECT_EQ(tour->index(), 0);
    ASSERT_TRUE(tour->tryButton());
    tour->tryButton()->click();
    EXPECT_EQ(performed, QList<TileAction>{ TileAction::NewPanel });

    QTest::keyClick(tour->nextButton(), Qt::Key_Right, Qt::ShiftModifier); // by the key alone, past the focused button
    EXPECT_EQ(tour->index(), 1);
    EXPECT_FALSE(tour->backButton()->isHidden());
    tour->backButton()->click();
    EXPECT_EQ(tour->index(), 0);

    // An index outside the pages is clamped: 12 becomes 9, the last of ten, and the -1 further
    // down becomes 0.
    tour->show(12, false);
    EXPECT_EQ(tour->index(), 9);
    EXPECT_EQ(tour->nextButton()->text(), "Start Using Vennadel");
    EXPECT_TRUE(tour->skipButton()->isHidden());
    EXPECT_EQ(tour->counter()->text(), "10 of 10");
    ASSERT_TRUE(tour->themeChooser());
    QTest::mouseClick(tour->themeChooser()->swatches()[3], Qt::LeftButton);
    // The callback only records the name and changes no configuration, so the test itself hands
    // the new theme back through reload.
    EXPECT_EQ(themes, QStringList{ "nord" });
    VennadelConfig nord;
    nord.theme = QStringLiteral("nord");
    tour->reload(nord); // the page is shown again, the ring moved
    EXPECT_EQ(tour->index(), 9);
    EXPECT_TRUE(tour->themeChooser()->swatches()[3]->isSelected());
    tour->tryButton()->click();
    EXPECT_EQ(settings, 1);
    tour->show(-1, false);
    EXPECT_EQ(tour->index(), 0);
}

TEST_F(TourWindowTest, EveryWayOfClosingMarksTheTourSeen)
{
    // Two pages forward, so that Escape closes the tour from the middle and not from its first or
    // last page.
    QTest::keyClick(tour.get(), Qt::Key_Right);
    QTest::keyClick(tour.get(), Qt::Key_Right);
    QTest::keyClick(tour.get(), Qt::Key_Escape);
    EXPECT_FALSE(tour->isVisible());
    EXPECT_EQ(seen(), 2);

    // Without this the 2 written by the previous way of closing would pass the next check by
    // itself.
    QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove(TourWindowController::seenKey());
    tour->present(nullptr);
    EXPECT_EQ(tour->index(), 0); // a second opening starts at the first page
    tour->show(9, false);
    tour->nextButton()->click();
    EXPECT_FALSE(tour->isVisible());
    EXPECT_EQ(seen(), 2);

    QSettings(SupportFiles::userDefaultsPath(), QSettings::IniFormat).remove(TourWindowController::seenKey());
    tour->present(nullptr);
    tour->skipButton()->click();
    EXPECT_EQ(seen(), 2);
}

} // namespace
