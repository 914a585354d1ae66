/*
 * Drives a real address bar with key presses and focus changes, and checks what it shows, opens
 * and remembers. Two callbacks set by the fixture take the place of a surrounding window: one
 * collects the opened paths and answers with a flag, the other moves the keyboard to a
 * neighbouring button and counts. The history lives in a file that the tests share and in a copy
 * in memory, so each test starts and ends by waiting for pending writes, deleting the file and
 * dropping the copy. Completion and opening may finish after the key press, so their results are
 * polled for.
 */
#include "Workspace/AddressBar.h"
#include "Workspace/AddressCompletion.h"

#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "Support/TempTree.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

// An address bar in a window beside a button that can take the keyboard, over a temporary folder tree; every
// path it opens is collected and the history starts empty.
class AddressBarTest : public testing::Test
{
protected:
    // Whether what was asked to be saved is written (off the main thread) by now, within a few seconds.
    static bool written()
    {
        // The wait keeps the event loop running and gives false after ten seconds, so callers have
        // to check the result.
        return QTest::qWaitFor([] { return StoreSaver::of(SupportFiles::addressHistoryPath()).isIdle(); }, 10000);
    }

    void SetUp() override
    {
        // A write still pending from an earlier test could put the file back after its removal, so
        // the order is wait, remove, forget.
        ASSERT_TRUE(written());
        QFile::remove(SupportFiles::addressHistoryPath());
        AddressHistoryStore::forget();
        auto *central = new QWidget;
        bar = new AddressBar(central);
        bar->setGeometry(0, 0, 600, 32);
        other = new QPushButton(QStringLiteral("tile"), central);
        other->setGeometry(0, 40, 80, 30);
        // The window takes ownership of the central widget and with it of the bar and the button,
        // which is why nothing here deletes them.
        window.setCentralWidget(central);
        window.resize(700, 120);
        bar->setHome(tree.root());
        // The path is collected before the answer is given, so refused addresses count in `opened`
        // too.
        bar->onOpen = [this](const QString &path) {
            opened.append(path);
            return accept;
        };
        bar->onFocusActiveTile = [this] {
            ++focusReturned;
            other->setFocus(Qt::OtherFocusReason);
        };
        window.show();
        window.activateWindow();
        // Keyboard focus takes effect in an active window; without this wait the focus checks
        // would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Starting on the button makes the first focusAddress() a real change of focus.
        other->setFocus(Qt::OtherFocusReason);
    }
    void TearDown() override
    {
        // EXPECT rather than ASSERT, because a failed ASSERT would return here and leave the file
        // and the copy to the next test.
        EXPECT_TRUE(written());
        QFile::remove(SupportFiles::addressHistoryPath());
        AddressHistoryStore::forget();
    }

    // Replaces whatever the field holds. Focusing has to come before clearing, since focusing puts
    // the whole current address into the field. An empty `text` leaves a focused, empty field.
    void type(const QString &text)
    {
        bar->focusAddress();
        bar->field()->clear();
        QTest::keyClicks(bar->field(), text);
    }
    // Gives null if no menu becomes visible within the default timeout of the wait, so callers
    // assert on the result before using it.
    QMenu *waitForMenu()
    {
        if (!QTest::qWaitFor([&] { return bar->openMenu() && bar->openMenu()->isVisible(); }))
            return nullptr;
        return bar->openMenu();
    }
    static QStringList titles(QMenu *menu)
    {
        QStringList result;
        // A separator becomes "-", so that one list comparison covers titles, order and dividers.
        for (QAction *action : menu->actions())
            result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return result;
    }

    // Declared before the window and therefore destroyed after it, so the widgets go first.
    TempTree tree;
    QMainWindow window;
    AddressBar *bar = nullptr;
    QPushButton *other = nullptr;
    QStringList opened;
    // The answer of onOpen; a test sets it to false to play a window that cannot show the path.
    bool accept = true;
    int focusReturned = 0;
};

} // namespace

TEST_F(AddressBarTest, ALongAddressIsShortenedAtItsHeadUntilEdited)
{
    // 5 + 60 + 29 = 94 characters, meant to be too long for the 600 pixel bar.
    const QString deep = QStringLiteral("/srv/") + QString(60, u'a') + QStringLiteral("/projects/vennadel/final-part");
    bar->showAddress(deep, tree.root());
    const QString shown = bar->field()->text();
    EXPECT_TRUE(shown.startsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("final-part")));
    // text() is what is drawn and may be shortened; address() stays the full path.
    EXPECT_EQ(bar->field()->address(), deep);

    bar->focusAddress();
    EXPECT_EQ(bar->field()->text(), deep) << "the whole address while editing";
    EXPECT_TRUE(bar->isActive());
    // With everything selected, the first typed key replaces the whole address.
    EXPECT_EQ(bar->field()->selectedText(), deep);

    bar->showAddress(QStringLiteral("/elsewhere"), tree.root());
    EXPECT_EQ(bar->field()->text(), deep) << "a new location leaves the edited text alone";
}

TEST_F(AddressBarTest, TabCompletesFolderNamesOfARealFolder)
{
    tree.folder(QStringLiteral("Docs"));
    tree.folder(QStringLiteral("Documents"));
    tree.folder(QStringLiteral(".Dotted"));
    tree.file(QStringLiteral("Downloads.txt"));
    bar->showAddress(tree.root(), tree.root());

    // One match: the name and a slash.
    type(tree.root() + QStringLiteral("/Docu"));
    // "Docu" fits Documents but not Docs, so there is a single match.
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->field()->text() == tree.root() + QStringLiteral("/Documents/"); }));
    EXPECT_TRUE(bar->field()->hasFocus()) << "Tab does not move the keyboard";

    // Two matches that cannot extend the text: a menu of both; choosing one completes it at once.
    type(QStringLiteral("~/Doc"));
    // Docs and Documents share just "Doc", which is typed already, so Tab has nothing to add and
    // offers the choice instead.
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    QMenu *menu = waitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(titles(menu), QStringList({QStringLiteral("Docs"), QStringLiteral("Documents")}));
    // Triggering an action from code does not close its menu, hence the separate close().
    menu->actions()[1]->trigger();
    menu->close();
    // The typed "~" is kept rather than expanded, and the slash arrives without a second Tab.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->field()->text() == QStringLiteral("~/Documents/"); }));

    // An empty field completes from the shown folder; hidden names stay out.
    bar->field()->clear();
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    // Docs, Documents and Downloads.txt share "Do". The two folders alone would give "Doc", so the
    // plain file counts as a candidate here; .Dotted, if counted, would leave no common start at
    // all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->field()->text() == tree.root() + QStringLiteral("/Do"); }));

    // No match: the text stays.
    type(tree.root() + QStringLiteral("/zz"));
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    // An unchanged text gives nothing to poll for, so a fixed pause lets a completion arrive
    // before the check.
    QTest::qWait(50);
    EXPECT_EQ(bar->field()->text(), tree.root() + QStringLiteral("/zz"));
}

TEST_F(AddressBarTest, ANameThatIsNotUtf8IsCompletedAndOpenedAsItsBytes)
{
    // The byte 0xE9 at the end of a name is not valid UTF-8. It is carried in the string as a lone
    // surrogate: 0xDC80 + (0xE9 - 0x80) = 0xDCE9.
    const QString name = QStringLiteral("caf") + QChar(0xDC80 + (0xE9 - 0x80));
    const QString folder = tree.folder(name);
    bar->showAddress(tree.root(), tree.root());
    type(tree.root() + QStringLiteral("/caf"));
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    // In the field the byte appears as the four typed characters \xE9, followed by the slash for a
    // folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->field()->text() == tree.root() + QStringLiteral("/caf\\xE9/"); }))
        << bar->field()->text().toStdString();
    QTest::keyClick(bar->field(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }));
    // Return turns the escape back into the surrogate form and drops the trailing slash, so the
    // path equals the one the tree made.
    EXPECT_EQ(opened[0], folder);
    EXPECT_EQ(AddressHistoryStore::history().paths.value(0), folder);
    ASSERT_TRUE(written());
    // Dropping the copy in memory makes the next history() call read the file, which proves the
    // round trip through JSON.
    AddressHistoryStore::forget();
    EXPECT_EQ(AddressHistoryStore::history().paths.value(0), folder) << "the file keeps the name's bytes";
}

TEST_F(AddressBarTest, TheCompletionMenuHoldsAtMostFortyNames)
{
    // The names run from item00 to item44. They differ right after "item", so Tab cannot extend
    // the text and opens the menu, with 40 of the 45 names.
    for (int i = 0; i < 45; ++i)
        tree.folder(QStringLiteral("item%1").arg(i, 2, 10, QLatin1Char('0')));
    bar->showAddress(tree.root(), tree.root());
    // A text without a leading slash or "~" is completed in the folder shown, here the root of the
    // tree.
    type(QStringLiteral("item"));
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    QMenu *menu = waitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 40);
    menu->close();

    // Calls the rule directly, without a widget. Each entry pairs the bare name with the full text
    // it would put in the field: "pro" is replaced and the "~/" before it is kept.
    const QList<AddressCompletion::MenuEntry> entries =
        AddressCompletion::menuEntries(QStringLiteral("~/pro"), {QStringLiteral("projects"), QStringLiteral("proofs")});
    EXPECT_EQ(entries, (QList<AddressCompletion::MenuEntry>{{QStringLiteral("projects"), QStringLiteral("~/projects")},
                                                            {QStringLiteral("proofs"), QStringLiteral("~/proofs")}}));
}

TEST_F(AddressBarTest, ReturnOpensTheResolvedPathAndRemembersIt)
{
    const QString docs = tree.folder(QStringLiteral("Docs"));
    bar->showAddress(QStringLiteral("~"), tree.root());
    // Relative to the shown "~" this resolves to the Docs folder: the ".." cancels the first part
    // and the last slash is dropped.
    type(QStringLiteral("Docs/../Docs/"));
    QTest::keyClick(bar->field(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0], docs);
    // Opening does not change the address by itself; that takes a showAddress() call, which this
    // test does not make.
    EXPECT_EQ(bar->field()->address(), QStringLiteral("~")) << "the shown address until the panel reports";

    ASSERT_TRUE(written());
    // A failed read becomes an empty document, so the comparison below fails instead of the test
    // crashing.
    QJsonObject saved = QJsonDocument::fromJson(SupportFiles::read(SupportFiles::addressHistoryPath()).valueOr({})).object();
    EXPECT_EQ(saved.value(QStringLiteral("paths")).toVariant().toStringList(), QStringList({docs}));

    // An address no panel can show stays for correction and is not remembered.
    accept = false;
    type(QStringLiteral("~/missing"));
    QTest::keyClick(bar->field(), Qt::Key_Return);
    // The second entry is the refused path, which the callback collected before answering false.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened[1], tree.root() + QStringLiteral("/missing"));
    EXPECT_EQ(bar->field()->text(), QStringLiteral("~/missing"));
    EXPECT_EQ(AddressHistoryStore::history().paths, QStringList({docs}));
}

TEST_F(AddressBarTest, EmptyReturnAndEscapeGiveTheKeyboardBack)
{
    bar->showAddress(QStringLiteral("~/shown"), tree.root());
    // Typing nothing just focuses and empties the field.
    type(QString());
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_EQ(bar->field()->address(), QStringLiteral("~/shown"));
    // Going back to the shown address and calling onFocusActiveTile happen together, once for
    // Return here and once more for Escape below.
    EXPECT_EQ(focusReturned, 1);
    EXPECT_TRUE(opened.isEmpty());

    type(QStringLiteral("/typed"));
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    EXPECT_EQ(bar->field()->address(), QStringLiteral("~/shown"));
    EXPECT_EQ(focusReturned, 2);
    EXPECT_FALSE(bar->field()->hasFocus());
    EXPECT_FALSE(bar->isActive());
}

// The reason given with the focus change decides: a mouse click reverts the text, a shortcut
// leaves it.
TEST_F(AddressBarTest, AClickElsewhereDropsTheTypedTextAKeyKeepsIt)
{
    bar->showAddress(QStringLiteral("~/shown"), tree.root());
    type(QStringLiteral("/typed"));
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(bar->field()->address(), QStringLiteral("~/shown"));
    EXPECT_FALSE(bar->isActive());

    type(QStringLiteral("/typed"));
    other->setFocus(Qt::ShortcutFocusReason);
    // While typed text is kept, address() returns it and not the location shown before.
    EXPECT_EQ(bar->field()->address(), QStringLiteral("/typed"));

    // The same rule without widgets. Switching windows reverts like a click. A popup must not, or
    // opening a menu over the field would lose what was typed.
    EXPECT_TRUE(AddressCompletion::lostFocusReverts(Qt::ActiveWindowFocusReason));
    EXPECT_FALSE(AddressCompletion::lostFocusReverts(Qt::TabFocusReason));
    EXPECT_FALSE(AddressCompletion::lostFocusReverts(Qt::PopupFocusReason));
}

TEST_F(AddressBarTest, RecentAddressesAreNewestFirstWithoutDuplicatesAndAtMostFifty)
{
    // The caller owns the menu that historyMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> empty(bar->historyMenu());
    EXPECT_EQ(titles(empty.get()), QStringList({QStringLiteral("No addresses yet")}));
    EXPECT_FALSE(empty->actions()[0]->isEnabled());

    const QString a = tree.folder(QStringLiteral("a")), b = tree.folder(QStringLiteral("b"));
    // Traced: a gives [a], b gives [b, a], and the second a moves to the front instead of being
    // added, giving [a, b].
    for (const QString &path : {a, b, a}) {
        type(path);
        QTest::keyClick(bar->field(), Qt::Key_Return);
        // Waiting for each path to reach the front keeps the three openings in order, as Return is
        // handled asynchronously.
        ASSERT_TRUE(QTest::qWaitFor([&] { return AddressHistoryStore::history().paths.value(0) == path; }));
    }
    EXPECT_EQ(AddressHistoryStore::history().paths, QStringList({a, b}));
    ASSERT_TRUE(written());
    const QByteArray file = SupportFiles::read(SupportFiles::addressHistoryPath()).valueOr({});
    EXPECT_EQ(file, QByteArray(R"({"paths":[")") + a.toUtf8() + "\",\"" + b.toUtf8() + "\"]}") << "compact JSON";

    std::unique_ptr<QMenu> menu(bar->historyMenu());
    // Paths below the home folder are shown with "~". The heading is entry 0, so entry 2 used
    // below is "~/b".
    EXPECT_EQ(titles(menu.get()), QStringList({QStringLiteral("Recent Addresses"), QStringLiteral("~/a"),
                                               QStringLiteral("~/b"), QStringLiteral("-"),
                                               QStringLiteral("Clear Recent Addresses")}));
    // Choosing one opens it again.
    menu->actions()[2]->trigger();
    // Three openings came from the loop above, so the menu's choice is the fourth.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 4; }));
    EXPECT_EQ(opened.last(), b);

    // The numbers 0 to 50 make 51 records. With a limit of 50 they push out a, b and /n0, leaving
    // /n50 first and /n1 last.
    for (int i = 0; i < 51; ++i) {
        AddressHistory history = AddressHistoryStore::history();
        history.record(QStringLiteral("/n%1").arg(i));
        AddressHistoryStore::save(history);
    }
    ASSERT_TRUE(written());
    // Makes the checks below see what was saved, not the copy in memory.
    AddressHistoryStore::forget();
    EXPECT_EQ(AddressHistoryStore::history().paths.size(), 50);
    EXPECT_EQ(AddressHistoryStore::history().paths.first(), QStringLiteral("/n50"));
    EXPECT_EQ(AddressHistoryStore::history().paths.last(), QStringLiteral("/n1"));

    std::unique_ptr<QMenu> full(bar->historyMenu());
    // The last entry is the one that clears the history.
    full->actions().last()->trigger();
    EXPECT_TRUE(AddressHistoryStore::history().paths.isEmpty());

    // The down arrow shows the menu.
    bar->focusAddress();
    // The history was just cleared, so the menu that opens holds nothing but the placeholder.
    QTest::keyClick(bar->field(), Qt::Key_Down);
    QMenu *shown = waitForMenu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(titles(shown), QStringList({QStringLiteral("No addresses yet")}));
    shown->close();
}
