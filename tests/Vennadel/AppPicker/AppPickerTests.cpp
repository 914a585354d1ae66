/*
 * Drives an AppPicker popup by keyboard over in-memory application lists and checks its rows, its
 * selection and what a choice leads to. The fixture builds the picker on the Sources of a Fake and
 * waits until it is ready, then the tests type into its field. A choice comes back by two ways:
 * onChoose fills the chosen list at once, while the path to remember arrives later from the
 * background, so it is polled for.
 */
#include "AppPicker/AppPicker.h"
#include "Base/Background.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// Path and command both derive from the name: "Paint" gives "/apps/paint.desktop" and "paint".
AppEntry app(const QString &name)
{
    AppEntry entry;
    entry.name = name;
    entry.path = "/apps/" + name.toLower() + ".desktop";
    entry.exec = name.toLower();
    return entry;
}

// The lambdas made by sources() hold a pointer to this object, so it must outlive the picker and
// its background work.
struct Fake
{
    std::mutex lock;
    QStringList remembered;
    std::atomic_int installedReads { 0 };
    QString askedType;

    AppPicker::Sources sources()
    {
        AppPicker::Sources s;
        s.recent = [] { return QList<AppEntry> { app("Paint"), app("Writer") }; };
        s.defaultApp = [this](const QString &type) {
            std::lock_guard guard(lock);
            askedType = type;
            return std::optional<AppEntry>(app("Editor"));
        };
        // Editor is also the default application and Writer is also a recent one, so these lists
        // overlap on purpose: the rows must show each once.
        s.associated = [](const QString &) { return QList<AppEntry> { app("Viewer"), app("Editor"), app("Writer") }; };
        s.installed = [this] {
            ++installedReads;
            return QList<AppEntry> { app("Editor"), app("Paint"), app("Viewer"), app("Writer"), app("Calculator") };
        };
        s.remember = [this](const QString &path) {
            std::lock_guard guard(lock);
            remembered << path;
        };
        return s;
    }
    QStringList rememberedNow()
    {
        std::lock_guard guard(lock);
        return remembered;
    }
};

// Flattens the rows to text, with "# " before a header, so one comparison covers order, grouping
// and headers.
QStringList names(const AppPicker &picker)
{
    QStringList texts;
    for (const AppPickerRows::Row &row : picker.rows())
        texts << (row.isApp() ? row.app->name : "# " + row.header);
    return texts;
}

class AppPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        host.show();
        // The host becomes the parent, but a picker closes itself after a choice; the QPointer
        // then turns null, and deleting it in TearDown does nothing.
        picker = new AppPicker("text/plain", &host, fake.sources());
        picker->onChoose = [this](const AppEntry &entry) { chosen << entry.name; };
        picker->popUpAt(host.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isReady(); }, 10000));
    }
    void TearDown() override
    {
        delete picker.data();
        // A choice is remembered in the background through the fake, which goes with the test.
        EXPECT_TRUE(Background::waitForAll(std::chrono::seconds(10)));
    }

    QString selectedName() const
    {
        const int row = picker->selectedRow();
        return row >= 0 && picker->rows()[row].isApp() ? picker->rows()[row].app->name : QStringLiteral("<none>");
    }

    Fake fake;
    QWidget host;
    QPointer<AppPicker> picker;
    QStringList chosen;
};

} // namespace

TEST_F(AppPickerTest, BrowsingShowsTheRecentThenTheTypesApplicationsWithTheFirstSelected)
{
    EXPECT_EQ(fake.askedType, "text/plain");
    EXPECT_EQ(names(*picker),
              (QStringList { "# Recently Used", "Paint", "Writer", "# Apps for This File", "Editor", "Viewer" }));
    EXPECT_EQ(selectedName(), "Paint");
    EXPECT_EQ(picker->width(), 320);
    QTest::keyClick(picker->field(), Qt::Key_Up);
    EXPECT_EQ(selectedName(), "Paint");
    // The rows are header, Paint, Writer, header, Editor, Viewer, so two steps from row 1 go to 2
    // and then 4.
    QTest::keyClick(picker->field(), Qt::Key_Down);
    QTest::keyClick(picker->field(), Qt::Key_Down);
    EXPECT_EQ(selectedName(), "Editor"); // over the header
    // The second step has nowhere to go and the selection stays on the last row.
    QTest::keyClick(picker->field(), Qt::Key_Down);
    QTest::keyClick(picker->field(), Qt::Key_Down);
    EXPECT_EQ(selectedName(), "Viewer");
    QTest::keyClick(picker->field(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList { "Viewer" });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.rememberedNow() == QStringList { "/apps/viewer.desktop" }; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, 10000));
}

TEST_F(AppPickerTest, AFirstDigitChoosesAtOnceAndAfterALetterItIsTyped)
{
    QTest::keyClicks(picker->field(), "e");
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->hasInstalled(); }, 10000));
    // Within a tier the recently used come first.
    EXPECT_EQ(names(*picker), (QStringList { "Editor", "Writer", "Viewer" }));
    QTest::keyClicks(picker->field(), "3");
    EXPECT_EQ(picker->field()->text(), "e3");
    EXPECT_EQ(names(*picker), QStringList { "# No app found" });
    // The only row is a header, so Return has nothing to choose.
    QTest::keyClick(picker->field(), Qt::Key_Return);
    EXPECT_TRUE(chosen.isEmpty());
    QTest::keyClick(picker->field(), Qt::Key_Escape);
    EXPECT_EQ(picker->field()->text(), "");
    EXPECT_EQ(names(*picker).first(), "# Recently Used");
    QTest::keyClicks(picker->field(), "c");
    EXPECT_EQ(names(*picker), QStringList { "Calculator" });
    // The second search worked from the list that the first one read.
    EXPECT_EQ(fake.installedReads.load(), 1);
    // With the field empty again a digit counts applications, not rows: Paint, Writer, Editor.
    picker->field()->clear();
    QTest::keyClicks(picker->field(), "3");
    EXPECT_EQ(chosen, QStringList { "Editor" });
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, 10000));
}

TEST_F(AppPickerTest, ANumberWithoutAnApplicationAndASecondEscape)
{
    // Only four applications are listed, so 7 stays in the field as text.
    QTest::keyClicks(picker->field(), "7");
    EXPECT_EQ(picker->field()->text(), "7");
    EXPECT_TRUE(chosen.isEmpty());
    // The first Escape empties the field; only one pressed in an empty field closes the picker.
    QTest::keyClick(picker->field(), Qt::Key_Escape);
    EXPECT_EQ(picker->field()->text(), "");
    QTest::keyClick(picker->field(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, 10000));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(fake.rememberedNow().isEmpty());
}
