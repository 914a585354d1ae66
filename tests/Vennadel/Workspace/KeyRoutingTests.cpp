/*
 * Checks who gets a key press: the window's actions, the focused tile, a text field inside it or
 * an open dialog. Keys go to the widget that holds the keyboard, and the effect is read from the
 * number of tiles, the layout or a panel's setting. VennadelConfig overrides bind the keys that
 * the defaults do not cover. Since a press follows the focus, tests wait for the focus to settle
 * before sending one.
 */
#include "WindowFixture.h"

#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace WindowTest;

namespace {

// Sends a key press to the widget with the keyboard, the way the window system does it.
void press(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The text is given apart from the key, because the routing also looks at the character typed:
    // the same Alt+Q may arrive with "q" or with "@" depending on the keyboard layout.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(focus, &event);
}

// A window whose shown workspace holds a file panel beside a terminal tile (shown as a placeholder).
std::unique_ptr<WorkspaceWindowController> panelAndTerminal(const VennadelConfig &config)
{
    const TileID a = TileID::make(), b = TileID::make();
    Session session;
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.5, LayoutNode::tile(a), LayoutNode::tile(b));
    session.layout.focused = a;
    session.tiles = { { a, TileState::filePanel(QDir::homePath()) }, { b, TileState::terminal(QDir::homePath()) } };
    return openWindow(config, session);
}

} // namespace

TEST(KeyRouting, ATextFieldInATileKeepsItsKeys)
{
    auto window = openWindow();
    Tile *tile = window->tiles()[0];
    auto *field = new QLineEdit(tile);
    field->show();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    // Elsewhere in a tile this key opens a panel. Inside the field it has to stay with the field,
    // so the number of tiles must not change.
    QTest::keyClick(field, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 1);
    EXPECT_TRUE(field->hasFocus());

    auto *text = new QPlainTextEdit(tile);
    text->show();
    text->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }));
    QTest::keyClick(text, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 1);
    // With nothing to type into, the view has no claim on the key any more, and the same press now
    // opens a panel.
    text->setReadOnly(true);
    QTest::keyClick(text, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 2) << "a read-only text view does not hold the window's keys";
}

TEST(KeyRouting, AnOpenWindowModalDialogBlocksWindowActions)
{
    auto window = openWindow();
    // Remembered before the dialog opens, because the dialog may take the keyboard. The presses
    // below go to this widget behind it, so it is the window that has to turn them down.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    auto *dialog = new QDialog(window->window());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    ASSERT_TRUE(window->hasSheet());
    QTest::keyClick(focus, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 1);
    // Refusal must show in validate as well as in perform, so that menus and buttons agree with
    // the keys. Panel commands are held back in the same way as tile actions.
    EXPECT_FALSE(window->validate(TileAction::NewPanel));
    EXPECT_FALSE(window->validate(Command::Refresh));
    EXPECT_FALSE(window->performCommand(Command::Refresh));

    dialog->close();
    delete dialog;
    EXPECT_FALSE(window->hasSheet());
    // Once the dialog is gone, the same key on the same widget works again, which shows that the
    // block came from the dialog alone.
    QTest::keyClick(focus, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->tiles().size(), 2);
}

TEST(KeyRouting, HeldKeysRepeatTheirAction)
{
    auto window = openWindow();
    for (int i = 0; i < 3; ++i) {
        // Read anew in each round, since the panel just opened has taken the keyboard.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The last argument marks a press as an automatic repeat: false for the first, true for
        // the next two. All three count, so one tile becomes four.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier, QString(), i > 0);
        QApplication::sendEvent(focus, &repeat);
    }
    EXPECT_EQ(window->tiles().size(), 4);
}

TEST(KeyRouting, AnAltCharacterOrAKeypadCharacterGoesToAFocusedTerminalButPerformsElsewhere)
{
    VennadelConfig config;
    config.bindingOverrides.insert(QStringLiteral("toggleSplit"), QStringList{ "option+q" });
    config.bindingOverrides.insert(QStringLiteral("toggleFullscreen"), QStringList{ "5" });
    config.bindingOverrides.insert(QStringLiteral("syncTerminal"), QStringList{});
    auto window = panelAndTerminal(config);
    const TileID panelId = window->tiles()[0]->id();
    const TileID terminalId = window->tiles()[1]->id();

    // One key press and its expected fate: text is the character it types, inTerminal chooses the
    // focused tile, and performs says whether the window's action should change the layout.
    struct Case
    {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool inTerminal;
        bool performs;
    };
    // A terminal keeps an Alt key that types another ASCII character, such as "@" on Q, and
    // anything typed on the keypad. Alt+Q giving plain "q" or the non-ASCII "œ" still runs the
    // binding, as does the 5 of the main keyboard. In a panel there is nothing to protect, so the
    // binding wins.
    const Case cases[] = {
        { "Alt+Q typing @ in a terminal", Qt::Key_Q, Qt::AltModifier, "@", true, false },
        { "Alt+Q typing @ in a panel", Qt::Key_Q, Qt::AltModifier, "@", false, true },
        { "Alt+Q typing q in a terminal", Qt::Key_Q, Qt::AltModifier, "q", true, true },
        { "Alt+Q typing a non-ASCII letter in a terminal", Qt::Key_Q, Qt::AltModifier, "œ", true, true },
        { "keypad 5 in a terminal", Qt::Key_5, Qt::KeypadModifier, "5", true, false },
        { "keypad 5 in a panel", Qt::Key_5, Qt::KeypadModifier, "5", false, true },
        { "the main 5 in a terminal", Qt::Key_5, Qt::NoModifier, "5", true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window->focusTile(c.inTerminal ? terminalId : panelId);
        Tile *tile = window->tile(*window->layout().focused);
        // press() sends to whatever holds the keyboard, so the focus must have reached the chosen
        // tile first, or the case would test the other one.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == tile || tile->isAncestorOf(focus));
        }));
        const TileLayout before = window->layout();
        press(c.key, c.modifiers, c.text);
        // Both bound actions alter the layout, one the split and the other the fullscreen flag, so
        // comparing whole layouts covers either.
        EXPECT_EQ(window->layout() != before, c.performs);
        // Fullscreen would carry over and hide the tile that the next case needs. A turned split
        // may stay, because each case compares with its own starting layout.
        if (window->layout().isFullscreen)
            window->perform(TileAction::ToggleFullscreen);
    }
}

TEST(KeyRouting, AClickFocusesTheTileUnderItAndAClickInAGapChangesNothing)
{
    auto window = openWindow();
    window->perform(TileAction::NewPanel);
    window->tilingView()->finishAnimations();
    Tile *first = window->tiles()[0];
    Tile *second = window->tiles()[1];
    ASSERT_EQ(window->layout().focused, second->id());

    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(window->layout().focused, first->id());
    EXPECT_TRUE(first->hasFocus() || first->isAncestorOf(QApplication::focusWidget()));

    const QRect a = window->tilingView()->container(first->id())->geometry();
    // right() is the last column inside the container, so four pixels further lies in the gap: a
    // container from 8 to 107 gives 111. The click goes to the tiling view itself, as no tile lies
    // there.
    const QPoint gap(a.right() + 4, a.center().y());
    QTest::mouseClick(window->tilingView(), Qt::RightButton, {}, gap);
    EXPECT_EQ(window->layout().focused, first->id());

    // A right click moves the focus too, so that a context menu applies to the tile under the
    // mouse.
    QTest::mouseClick(second, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(window->layout().focused, second->id());
}

TEST(KeyRouting, KeysOfAnotherWindowAreLeftAlone)
{
    auto one = openWindow();
    auto two = openWindow();
    // The second window was opened last, yet the key is sent to a widget of the first. The window
    // that owns the receiving widget must act, and the other one must ignore it.
    QWidget *inOne = one->tiles()[0];
    QTest::keyClick(inOne, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(one->tiles().size(), 2);
    EXPECT_EQ(two->tiles().size(), 1);
}

TEST(KeyRouting, APanelCommandKeyIsCarriedOutOnceWhereverTheKeyboardIs)
{
    VennadelConfig config;
    config.bindingOverrides.insert(QStringLiteral("toggleHiddenFiles"), QStringList{ "f9" });
    auto window = openWindow(config);
    FilePanelTile *panel = window->focusedFilePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isAncestorOf(QApplication::focusWidget()) || panel->hasFocus(); }));
    const bool before = panel->showHidden();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    // A toggle shows double handling: if the panel and the window both carried out the key, the
    // setting would flip twice and end where it began.
    EXPECT_NE(panel->showHidden(), before) << "the panel's own key";

    // With the keyboard outside the panel, the window hands the key to the focused panel.
    auto *outside = new QPushButton(QStringLiteral("outside"), window->window());
    outside->setFocusPolicy(Qt::StrongFocus);
    outside->show();
    outside->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outside->hasFocus(); }));
    QTest::keyClick(outside, Qt::Key_F9);
    // One more flip brings back the first value, so the key was again carried out once, this time
    // by way of the window.
    EXPECT_EQ(panel->showHidden(), before);
}

TEST(KeyRouting, AWindowActionBoundToAShiftedCharacterIsReachedFromTheMainKeyboardAndTheKeypad)
{
    VennadelConfig config;
    // The binding names the character and leaves out the Shift needed to type it. Both presses
    // below have to match: one carries an extra Shift, the other the keypad modifier.
    config.bindingOverrides.insert(QStringLiteral("newPanel"), QStringList{ "cmd+*" });
    auto window = openWindow(config);
    const qsizetype before = window->tiles().size();
    // Ctrl+Shift+8 on the main keyboard (its unshifted character is "8"), then Ctrl and the keypad's "*".
    press(Qt::Key_Asterisk, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("*"));
    EXPECT_EQ(window->tiles().size(), before + 1);
    press(Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, QStringLiteral("*"));
    EXPECT_EQ(window->tiles().size(), before + 2);
}

TEST(KeyRouting, AfterTheLastTileClosesTheWindowsKeysStillWork)
{
    auto window = openWindow();
    ASSERT_EQ(window->tiles().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    press(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    ASSERT_TRUE(window->tiles().isEmpty());
    EXPECT_TRUE(window->emptyHint()->isVisible());

    // The keyboard stays with the window, not with the address field: the hint's keys work.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A line edit would keep the next key for itself, as the first test in this suite shows, and
    // the hint's promise would fail.
    EXPECT_EQ(qobject_cast<QLineEdit *>(focus), nullptr) << focus->metaObject()->className();
    EXPECT_EQ(focus->window(), window->window());
    press(Qt::Key_Return, Qt::AltModifier, QString());
    ASSERT_EQ(window->tiles().size(), 1);
    EXPECT_EQ(window->layout().focused, window->tiles()[0]->id());
}
