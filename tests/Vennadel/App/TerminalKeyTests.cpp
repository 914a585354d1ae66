// Keys in a terminal tile of a real window of the application: Ctrl with a key is the program's, as vim and the
// shell need it, and the window's and the application's Ctrl bindings are reached with Ctrl+Shift; the menus say
// which key reaches an item from where the keyboard is.
#include "App/AppDelegate.h"
#include "App/MainMenu.h"
#include "Support/SupportFolderTest.h"
#include "Support/TempTree.h"
#include "Terminal/TerminalTile.h"
#include "Terminal/TerminalView.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class TerminalKeyTest : public VennadelTest::SupportFolderTest
{
protected:
    void SetUp() override
    {
        SupportFolderTest::SetUp();
        m_shell = qgetenv("SHELL");
        // The terminal's "shell" reads its keys raw, as a full-screen program does, and writes them down.
        const QString script = tree.path(QStringLiteral("recorder"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nstty raw -echo\nprintf ready\nexec head -c " + QByteArray::number(recorded) + " > '"
                   + tree.path(QStringLiteral("keys")).toUtf8() + "'\n");
        file.close();
        ::chmod(QFile::encodeName(script).constData(), 0755);
        qputenv("SHELL", QFile::encodeName(script));
        put(QStringLiteral("config.json"), "{}");
        delegate.finishLaunching();
        ASSERT_EQ(delegate.windowControllers().size(), 1);
        window = delegate.windowControllers().first();
        window->window()->show();
        QApplication::setActiveWindow(window->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        window->perform(TileAction::NewTerminal);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto *terminal = qobject_cast<TerminalTile *>(window->tile(*window->layout().focused));
            return terminal && window->terminalHasKeyboard() && terminal->terminal()->lineText(0) == u"ready";
        }, 20000)) << "the terminal never had the keyboard with its program ready";
    }
    void TearDown() override
    {
        qputenv("SHELL", m_shell);
        SupportFolderTest::TearDown();
    }

    // Sends a key press to the widget with the keyboard, the way the window system does it.
    static void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z && (modifiers & Qt::ControlModifier)
            ? QString(QChar(key - Qt::Key_A + 1))
            : QString();
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(focus, &event);
    }

    QString shownKey(const QString &title) const
    {
        auto *bar = qobject_cast<QMenuBar *>(window->window()->menuWidget());
        for (QAction *top : bar->actions()) {
            emit top->menu()->aboutToShow(); // validation, as when the menu opens
            for (QAction *action : top->menu()->actions())
                if (MainMenu::title(action) == title)
                    return MainMenu::shownKey(action);
        }
        ADD_FAILURE() << "no item " << title.toStdString();
        return {};
    }

    static constexpr int recorded = 9;
    VennadelTest::TempTree tree;
    AppDelegate delegate;
    WorkspaceWindowController *window = nullptr;

private:
    QByteArray m_shell;
};

} // namespace

TEST_F(TerminalKeyTest, CtrlWithALetterReachesTheProgramWhateverTheWindowBindsItTo)
{
    // Find files, the address, the folder jump, connections, quit, hide, minimise, a new window, undo: as bytes.
    for (const int key : {Qt::Key_F, Qt::Key_L, Qt::Key_J, Qt::Key_K, Qt::Key_Q, Qt::Key_H, Qt::Key_M, Qt::Key_N, Qt::Key_Z})
        press(key, Qt::ControlModifier);
    const QString keys = tree.path(QStringLiteral("keys"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(keys).size() == recorded; }, 20000))
        << "the program got " << QFileInfo(keys).size() << " bytes";
    QFile file(keys);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x06\x0c\x0a\x0b\x11\x08\x0d\x0e\x1a"));
    EXPECT_EQ(delegate.windowControllers().size(), 1);
    EXPECT_FALSE(window->window()->isMinimized());
    EXPECT_TRUE(window->terminalHasKeyboard());
}

TEST_F(TerminalKeyTest, CtrlShiftReachesTheWindowAndTheApplicationFromATerminal)
{
    press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); // New Window
    ASSERT_EQ(delegate.windowControllers().size(), 2);
    delegate.windowControllers().last()->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.windowControllers().size() == 1; }));
    QApplication::setActiveWindow(window->window());
    window->focusTile(*window->layout().focused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->terminalHasKeyboard(); }));

    press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); // the address
    EXPECT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    EXPECT_FALSE(window->terminalHasKeyboard());
    EXPECT_EQ(QFileInfo(tree.path(QStringLiteral("keys"))).size(), 0) << "the keys reached the program";
}

TEST_F(TerminalKeyTest, MenusShowTheKeysThatReachTheirItemsFromWhereTheKeyboardIs)
{
    const struct
    {
        const char *title;
        const char *inTerminal;
        const char *inPanel;
    } cases[] = {
        {"Quit Vennadel", "Ctrl+Shift+Q", "Ctrl+Q"},
        {"New Window", "Ctrl+Shift+N", "Ctrl+N"},
        {"Hide Vennadel", "Ctrl+Shift+H", "Ctrl+H"},
        {"Reload Settings", "Ctrl+Shift+,", "Ctrl+Shift+,"},
        {"Settings…", "", "Ctrl+,"}, // its key would be Reload Settings' from a terminal
        {"New Folder…", "", "F7"}, // a panel's command: its keys are the program's in a terminal
        {"New Terminal", "Alt+T", "Alt+T"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(shownKey(QString::fromUtf8(test.title)), QString::fromUtf8(test.inTerminal)) << test.title;
    // A menu closed with Escape leaves the keyboard in the menu bar for a while, which gives it back to the
    // terminal: the next menu still shows the keys of the terminal.
    auto *bar = qobject_cast<QMenuBar *>(window->window()->menuWidget());
    bar->setFocus(Qt::MenuBarFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == bar; }));
    EXPECT_EQ(shownKey(QStringLiteral("Quit Vennadel")), QStringLiteral("Ctrl+Shift+Q"));
    const QList<Tile *> tiles = window->tiles();
    const auto panel = std::find_if(tiles.begin(), tiles.end(), [](Tile *tile) { return tile->kind() == TileState::Kind::FilePanel; });
    ASSERT_NE(panel, tiles.end());
    window->focusTile((*panel)->id());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->terminalHasKeyboard(); }));
    for (const auto &test : cases)
        EXPECT_EQ(shownKey(QString::fromUtf8(test.title)), QString::fromUtf8(test.inPanel)) << test.title;
}
