/*
 * Builds the menu bar of a workspace window and keeps its items' state current. install() has a
 * short-lived Builder make a new QMenuBar from the configuration, giving the items handlers and
 * dynamic properties that tell what they stand for. Just before a menu shows, validate() reads
 * those properties back and sets the shown key, the enabled state and the check mark as the kind
 * of item needs. Handlers outlive the Builder, so they hold guarded pointers to the delegate and
 * the window. The functions at the end find the key that really reaches an item and split an
 * item's text into title and key.
 */
#include "MainMenu.h"

#include "AppDelegate.h"
#include "Config/TerminalKeys.h"
#include "Config/Theme.h"
#include "Tiles/Tile.h"
#include "Tiles/TileHost.h"
#include "Workspace/WorkspaceWindowController.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolBar>

namespace {

// Dynamic property names, written when an item is made and read by validate(), which tells the
// kinds of item apart by which property is set. A name that differs between the two places would
// not fail to compile: property() would return an invalid QVariant and the item would be passed
// over.
const char *const tileActionProperty = "tileAction";
const char *const commandProperty = "command";
const char *const themeProperty = "theme";
const char *const userCommandProperty = "userCommand";
// Holds a DelegateItem as an int. The next one only marks the Window menu's open-window entries
// and their separator, so that they can be found and removed. The last two hold key captions,
// where an empty string means "no key" and an unset property means "this item never shows one".
const char *const delegateItemProperty = "delegateItem";
const char *const windowItemProperty = "windowItem";
const char *const keyProperty = "keyCaption";
const char *const terminalKeyProperty = "terminalKeyCaption";

// The items of the application that only the delegate answers.
enum class DelegateItem {
    // The value is stored in the item's property as an int and cast back in validate(), and it
    // selects the branch in the handler of delegateItem(). A new entry needs a case in that
    // handler; in validate() it falls under the default, which enables it.
    About,
    Updates,
    InstallTool,
    OpenConfiguration,
    Tour,
    ReportBug,
    SuggestFeature,
    EditCommands,
    DefaultFileManager,
    Zoom,
    ShowToolbar,
    CustomizeToolbar,
};

// Copy, Paste and Select All go to a focused text field first.
bool performInTextField(Command command)
{
    // May be null when no widget has the focus. qobject_cast then gives null as well, so all three
    // tests fail and the result is false, which sends the command on to the window.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (command == Command::Copy)
            line->copy();
        else if (command == Command::Paste)
            line->paste();
        else if (command == Command::SelectAll)
            line->selectAll();
        else
            return false;
        // True means the field took the command, even if nothing was selected in it. The caller
        // then stops, so Copy in an address field does not also run the window's Copy.
        return true;
    }
    // QTextEdit and QPlainTextEdit have the same method names but no common base that declares
    // them, so a generic lambda is instantiated for each instead of taking a base pointer.
    auto text = [&](auto *edit) {
        if (command == Command::Copy)
            edit->copy();
        else if (command == Command::Paste)
            edit->paste();
        else if (command == Command::SelectAll)
            edit->selectAll();
        else
            return false;
        return true;
    };
    if (auto *edit = qobject_cast<QTextEdit *>(focus))
        return text(edit);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(focus))
        return text(edit);
    return false;
}

// Finds the first toolbar among the main window's children at any depth, null when there is none.
// Both the handler and validate() have to allow for null.
QToolBar *toolBar(WorkspaceWindowController &window)
{
    return window.window()->findChild<QToolBar *>();
}

// Lives only while install() runs. No handler may capture `this`: the lambdas copy the guarded
// pointers and values they need, because they are called long after the Builder is gone.
class Builder
{
public:
    Builder(AppDelegate &delegate, WorkspaceWindowController &window, const VennadelConfig &config)
        : m_delegate(&delegate)
        , m_window(&window)
        , m_config(config)
        , m_keys(config.keyBindings())
    {
    }

    // The order of the calls is the order on screen. No enabled state is set here, since
    // validate() does that each time a menu opens. Titles go through MainMenu::tr so that they are
    // looked up in the translation context of MainMenu; Builder has none of its own.
    QMenuBar *build()
    {
        auto *bar = new QMenuBar;
        bar->setObjectName(QStringLiteral("mainMenu"));

        QMenu *app = submenu(bar, MainMenu::tr("Vennadel"));
        delegateItem(app, MainMenu::tr("About Vennadel"), DelegateItem::About);
        delegateItem(app, MainMenu::tr("Check for Updates…"), DelegateItem::Updates);
        app->addSeparator();
        commandItem(app, MainMenu::tr("Settings…"), Command::Settings);
        delegateItem(app, MainMenu::tr("Install Command Line Tool…"), DelegateItem::InstallTool);
        delegateItem(app, MainMenu::tr("Open Settings File"), DelegateItem::OpenConfiguration);
        commandItem(app, MainMenu::tr("Reload Settings"), Command::ReloadSettings);
        QAction *defaultViewer =
            delegateItem(app, MainMenu::tr("Open Folders with Vennadel"), DelegateItem::DefaultFileManager);
        // Without this the triggered signal would always pass false, and the handler, which hands
        // that value to setDefaultFileManager(), could never turn the setting on.
        defaultViewer->setCheckable(true);
        app->addSeparator();
        commandItem(app, MainMenu::tr("Hide Vennadel"), Command::Hide);
        app->addSeparator();
        commandItem(app, MainMenu::tr("Quit Vennadel"), Command::Quit);

        QMenu *file = submenu(bar, MainMenu::tr("File"));
        commandItem(file, MainMenu::tr("New Window"), Command::NewWindow);
        commandItem(file, MainMenu::tr("New Folder…"), Command::NewFolder);
        commandItem(file, MainMenu::tr("New Folder with Selection…"), Command::NewFolderWithSelection);
        commandItem(file, MainMenu::tr("New File…"), Command::NewFile);
        file->addSeparator();
        tileItem(file, MainMenu::tr("New File Panel"), TileAction::NewPanel);
        tileItem(file, MainMenu::tr("New Terminal"), TileAction::NewTerminal);
        tileItem(file, MainMenu::tr("Close Tile"), TileAction::CloseTile);
        file->addSeparator();
        commandItem(file, MainMenu::tr("View in Viewer"), Command::Viewer);
        commandItem(file, MainMenu::tr("View as Tile"), Command::ViewerTile);
        commandItem(file, MainMenu::tr("Edit File"), Command::Edit);
        commandItem(file, MainMenu::tr("Copy to Other Panel"), Command::CopyToOtherPanel);
        commandItem(file, MainMenu::tr("Move to Other Panel"), Command::MoveToOtherPanel);
        commandItem(file, MainMenu::tr("Rename…"), Command::Rename);
        commandItem(file, MainMenu::tr("Open With…"), Command::OpenWith);
        commandItem(file, MainMenu::tr("Batch Rename…"), Command::BatchRename);
        commandItem(file, MainMenu::tr("Attributes…"), Command::Attributes);
        commandItem(file, MainMenu::tr("Checksums…"), Command::Checksums);
        commandItem(file, MainMenu::tr("Compare Files…"), Command::CompareFiles);
        commandItem(file, MainMenu::tr("Download Now"), Command::DownloadFromCloud);
        commandItem(file, MainMenu::tr("Remove Download"), Command::RemoveCloudDownload);
        commandItem(file, MainMenu::tr("Move to Trash"), Command::MoveToTrash);

        QMenu *go = submenu(bar, MainMenu::tr("Go"));
        commandItem(go, MainMenu::tr("Back"), Command::GoBack);
        commandItem(go, MainMenu::tr("Forward"), Command::GoForward);
        go->addSeparator();
        commandItem(go, MainMenu::tr("Go to…"), Command::GoTo);
        commandItem(go, MainMenu::tr("Folder History…"), Command::FolderHistory);
        commandItem(go, MainMenu::tr("Connections…"), Command::Connections);
        tileItem(go, MainMenu::tr("Command Palette…"), TileAction::CommandPalette);
        tileItem(go, MainMenu::tr("Jump to Folder…"), TileAction::JumpToFolder);
        tileItem(go, MainMenu::tr("Go to Address…"), TileAction::FocusAddress);
        tileItem(go, MainMenu::tr("Find Files…"), TileAction::FindFiles);
        tileItem(go, MainMenu::tr("Compare Folders…"), TileAction::CompareFolders);
        tileItem(go, MainMenu::tr("Quick View"), TileAction::QuickView);
        tileItem(go, MainMenu::tr("Sync Terminal with Panel"), TileAction::SyncTerminal);
        commandItem(go, MainMenu::tr("Add to Favorites"), Command::AddToFavorites);

        QMenu *edit = submenu(bar, MainMenu::tr("Edit"));
        commandItem(edit, MainMenu::tr("Undo"), Command::Undo);
        edit->addSeparator();
        commandItem(edit, MainMenu::tr("Copy"), Command::Copy);
        commandItem(edit, MainMenu::tr("Paste"), Command::Paste);
        commandItem(edit, MainMenu::tr("Move Item Here"), Command::MoveHere);
        commandItem(edit, MainMenu::tr("Select All"), Command::SelectAll);
        commandItem(edit, MainMenu::tr("Deselect All"), Command::UnmarkAll);
        commandItem(edit, MainMenu::tr("Invert Selection"), Command::InvertMarks);
        commandItem(edit, MainMenu::tr("Select by Mask…"), Command::SelectByMask);
        commandItem(edit, MainMenu::tr("Deselect by Mask…"), Command::DeselectByMask);
        commandItem(edit, MainMenu::tr("Select Same Extension"), Command::SelectSameExtension);
        commandItem(edit, MainMenu::tr("Deselect Same Extension"), Command::DeselectSameExtension);

        QMenu *view = submenu(bar, MainMenu::tr("View"));
        commandItem(view, MainMenu::tr("As Thumbnails"), Command::ViewThumbnails);
        commandItem(view, MainMenu::tr("As Details"), Command::ViewDetailed);
        commandItem(view, MainMenu::tr("As Brief List"), Command::ViewBrief);
        commandItem(view, MainMenu::tr("Automatic"), Command::ViewAutomatic);
        view->addSeparator();
        commandItem(view, MainMenu::tr("Show Hidden Files"), Command::ToggleHiddenFiles);
        commandItem(view, MainMenu::tr("Refresh"), Command::Refresh);
        commandItem(view, MainMenu::tr("Space Map…"), Command::SpaceMap);
        view->addSeparator();
        // Checkable only so that validate() can show the toolbar's state; the handler ignores the
        // check and toggles the toolbar's actual visibility.
        delegateItem(view, MainMenu::tr("Show Toolbar"), DelegateItem::ShowToolbar)->setCheckable(true);
        delegateItem(view, MainMenu::tr("Customize Toolbar…"), DelegateItem::CustomizeToolbar);
        themeMenu(submenu(view, MainMenu::tr("Theme")));
        QMenu *sort = submenu(view, MainMenu::tr("Sort By"));
        commandItem(sort, MainMenu::tr("Name"), Command::SortByName);
        commandItem(sort, MainMenu::tr("Extension"), Command::SortByExtension);
        commandItem(sort, MainMenu::tr("Date Modified"), Command::SortByModified);
        commandItem(sort, MainMenu::tr("Size"), Command::SortBySize);

        commandsMenu(submenu(bar, MainMenu::tr("Commands")));

        QMenu *tile = submenu(bar, MainMenu::tr("Tile"));
        tileItem(tile, MainMenu::tr("Focus Left"), TileAction::FocusLeft);
        tileItem(tile, MainMenu::tr("Focus Right"), TileAction::FocusRight);
        tileItem(tile, MainMenu::tr("Focus Up"), TileAction::FocusUp);
        tileItem(tile, MainMenu::tr("Focus Down"), TileAction::FocusDown);
        tile->addSeparator();
        tileItem(tile, MainMenu::tr("Move Left"), TileAction::MoveLeft);
        tileItem(tile, MainMenu::tr("Move Right"), TileAction::MoveRight);
        tileItem(tile, MainMenu::tr("Move Up"), TileAction::MoveUp);
        tileItem(tile, MainMenu::tr("Move Down"), TileAction::MoveDown);
        tile->addSeparator();
        tileItem(tile, MainMenu::tr("Grow Left"), TileAction::ResizeLeft);
        tileItem(tile, MainMenu::tr("Grow Right"), TileAction::ResizeRight);
        tileItem(tile, MainMenu::tr("Grow Up"), TileAction::ResizeUp);
        tileItem(tile, MainMenu::tr("Grow Down"), TileAction::ResizeDown);
        tile->addSeparator();
        tileItem(tile, MainMenu::tr("Toggle Split"), TileAction::ToggleSplit);
        tileItem(tile, MainMenu::tr("Fullscreen Tile"), TileAction::ToggleFullscreen);
        tile->addSeparator();
        QMenu *workspaces = submenu(tile, MainMenu::tr("Workspaces"));
        // Relies on the nine workspace enumerators being consecutive and in order: n = 3 gives
        // Workspace1 + 2, the third one. The same holds for MoveToWorkspace1 in the second loop.
        for (int n = 1; n <= 9; ++n)
            tileItem(workspaces, MainMenu::tr("Workspace %1").arg(n),
                     TileAction::Value(TileAction::Workspace1 + n - 1));
        workspaces->addSeparator();
        for (int n = 1; n <= 9; ++n)
            tileItem(workspaces, MainMenu::tr("Move Tile to Workspace %1").arg(n),
                     TileAction::Value(TileAction::MoveToWorkspace1 + n - 1));
        workspaces->addSeparator();
        tileItem(workspaces, MainMenu::tr("Rename Workspace…"), TileAction::RenameWorkspace);
        tileItem(workspaces, MainMenu::tr("Move Workspace to New Window"), TileAction::MoveWorkspaceToWindow);
        tileItem(workspaces, MainMenu::tr("Close Workspace…"), TileAction::CloseWorkspace);

        QMenu *window = submenu(bar, MainMenu::tr("Window"));
        commandItem(window, MainMenu::tr("Minimize"), Command::Minimize);
        delegateItem(window, MainMenu::tr("Zoom"), DelegateItem::Zoom);
        commandItem(window, MainMenu::tr("Enter Full Screen"), Command::FullScreen);
        // Only connects a handler here. The entries are appended when the menu opens, so they end
        // up below everything added while building.
        windowList(window);

        QMenu *help = submenu(bar, MainMenu::tr("Help"));
        delegateItem(help, MainMenu::tr("Welcome Tour"), DelegateItem::Tour);
        help->addSeparator();
        delegateItem(help, MainMenu::tr("Report a Bug…"), DelegateItem::ReportBug);
        delegateItem(help, MainMenu::tr("Suggest a Feature…"), DelegateItem::SuggestFeature);
        return bar;
    }

private:
    // Makes a menu in a bar or in another menu, owned by that parent, and has it validated each
    // time it is about to show. The parent must be a QMenuBar or a QMenu: whatever is not a bar is
    // cast to QMenu without a check.
    QMenu *submenu(QWidget *parent, const QString &title)
    {
        auto *menu = new QMenu(title, parent);
        if (auto *bar = qobject_cast<QMenuBar *>(parent))
            bar->addMenu(menu);
        else
            static_cast<QMenu *>(parent)->addMenu(menu);
        QPointer<AppDelegate> delegate = m_delegate;
        QPointer<WorkspaceWindowController> window = m_window;
        // The menu is both sender and context, so the raw pointer to it cannot outlive the
        // connection. This connection is made before any other on the same signal, so validate()
        // runs ahead of the refill in windowList().
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, delegate, window] {
            if (delegate && window)
                validate(*menu, *delegate, *window);
        });
        return menu;
    }

    // An item's key, and the key that reaches it while a terminal has the keyboard; validation shows the one that
    // holds when the menu opens.
    static void setKey(QAction *action, const QString &title, const std::optional<KeyStroke> &stroke,
                       const std::optional<KeyStroke> &terminalStroke = std::nullopt)
    {
        // Text after a tab is drawn by QMenu in the shortcut column without registering a
        // shortcut. The menu starts with the ordinary key; showKey() swaps in the terminal one
        // when needed.
        action->setText(stroke ? title + u'\t' + stroke->caption() : title);
        action->setProperty(keyProperty, stroke ? stroke->caption() : QString());
        action->setProperty(terminalKeyProperty, terminalStroke ? terminalStroke->caption() : QString());
    }

    static void showKey(QAction *action, bool terminalHasKeyboard)
    {
        // Picks one of the two captions stored by setKey(). An item that never went through
        // setKey(), such as a theme or a delegate item, has neither property and keeps its text
        // untouched.
        const QVariant key = action->property(terminalHasKeyboard ? terminalKeyProperty : keyProperty);
        if (!key.isValid())
            return;
        // Strips the caption shown so far before adding the new one, so captions do not pile up
        // over repeated openings: "Refresh\tF5" first becomes "Refresh", then gets the caption
        // that applies now, or stays bare when that is empty.
        const QString title = MainMenu::title(action);
        action->setText(key.toString().isEmpty() ? title : title + u'\t' + key.toString());
    }

    QAction *commandItem(QMenu *menu, const QString &title, Command command)
    {
        QAction *action = menu->addAction(title);
        setKey(action, title, MainMenu::shownStroke(command, m_keys), MainMenu::shownTerminalStroke(command, m_keys));
        action->setProperty(commandProperty, command.rawValue());
        QPointer<AppDelegate> delegate = m_delegate;
        QPointer<WorkspaceWindowController> window = m_window;
        QObject::connect(action, &QAction::triggered, action, [delegate, window, command] {
            if (!delegate || !window)
                return;
            // Panel commands and Undo belong to the window, all others to the application.
            // validate() makes the same split when it asks who can carry out the command, so the
            // two conditions have to change together.
            if (!command.isPanelCommand() && command != Command::Undo) {
                delegate->performApplicationCommand(command, window);
                return;
            }
            // Only Copy, Paste and Select All can be taken by a text field. For any other command,
            // Undo included, the call returns false and the window performs it.
            if (!performInTextField(command))
                window->performCommand(command);
        });
        return action;
    }

    QAction *tileItem(QMenu *menu, const QString &title, TileAction tileAction)
    {
        QAction *action = menu->addAction(title);
        setKey(action, title, MainMenu::shownStroke(tileAction, m_keys), MainMenu::shownTerminalStroke(tileAction, m_keys));
        action->setProperty(tileActionProperty, tileAction.rawValue());
        QPointer<WorkspaceWindowController> window = m_window;
        // Tile actions need nothing from the application, so unlike commandItem() this holds only
        // the window and does not try a text field first.
        QObject::connect(action, &QAction::triggered, action, [window, tileAction] {
            if (window)
                window->perform(tileAction);
        });
        return action;
    }

    QAction *delegateItem(QMenu *menu, const QString &title, DelegateItem item)
    {
        QAction *action = menu->addAction(title);
        action->setProperty(delegateItemProperty, int(item));
        QPointer<AppDelegate> delegate = m_delegate;
        QPointer<WorkspaceWindowController> window = m_window;
        // `checked` is the state after the click. It means something only for checkable items and
        // is used only for the default file manager.
        QObject::connect(action, &QAction::triggered, action, [delegate, window, item](bool checked) {
            if (!delegate || !window)
                return;
            switch (item) {
            case DelegateItem::About:
                return delegate->showAbout();
            // Nothing to run: validate() disables this item, and Customize Toolbar likewise,
            // whenever the menu opens.
            case DelegateItem::Updates:
                return;
            case DelegateItem::InstallTool:
                return delegate->installCommandLineTool();
            // Both items open the configuration; they differ only in the menu they stand in.
            case DelegateItem::OpenConfiguration:
            case DelegateItem::EditCommands:
                return delegate->openConfiguration();
            case DelegateItem::Tour:
                return delegate->showTour();
            case DelegateItem::ReportBug:
                return delegate->reportBug();
            case DelegateItem::SuggestFeature:
                return delegate->suggestFeature();
            case DelegateItem::DefaultFileManager:
                return delegate->setDefaultFileManager(checked);
            case DelegateItem::Zoom: {
                QMainWindow *main = window->window();
                main->isMaximized() ? main->showNormal() : main->showMaximized();
                return;
            }
            case DelegateItem::ShowToolbar:
                // Works from the toolbar's own visibility rather than from `checked`, so the
                // result is right even if the toolbar was shown or hidden by other means since the
                // menu was validated.
                if (QToolBar *bar = toolBar(*window))
                    bar->setVisible(!bar->isVisible());
                return;
            case DelegateItem::CustomizeToolbar:
                return;
            }
        });
        return action;
    }

    // The open workspace windows below the Window menu's items, listed anew each time the menu opens; the
    // current one is checked and choosing one brings it to the front.
    void windowList(QMenu *menu)
    {
        QPointer<AppDelegate> delegate = m_delegate;
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, delegate] {
            // actions() returns a list by value, so deleting an action, which also takes it out of
            // the menu, does not disturb the loop. The old entries go before the delegate is
            // looked at, so none stay behind when it is gone.
            for (QAction *action : menu->actions()) {
                if (action->property(windowItemProperty).isValid())
                    delete action;
            }
            if (!delegate)
                return;
            QAction *separator = menu->addSeparator();
            // The separator is marked too; otherwise one more would be left in the menu at each
            // opening.
            separator->setProperty(windowItemProperty, true);
            WorkspaceWindowController *current = delegate->windowController();
            for (WorkspaceWindowController *controller : delegate->windowControllers()) {
                QAction *action = menu->addAction(controller->window()->windowTitle());
                action->setProperty(windowItemProperty, true);
                action->setCheckable(true);
                action->setChecked(controller == current);
                // The entry stays in the menu until the next opening, and its window may be closed
                // by then, so the handler checks a guarded pointer.
                QPointer<QMainWindow> target = controller->window();
                QObject::connect(action, &QAction::triggered, action, [target] {
                    if (!target)
                        return;
                    target->showNormal();
                    target->raise();
                    target->activateWindow();
                });
            }
        });
    }

    void themeMenu(QMenu *menu)
    {
        // The exclusive group lets one theme at most be checked, so a click moves the mark at
        // once. It is owned by the menu and goes with it when the bar is replaced.
        auto *group = new QActionGroup(menu);
        group->setExclusive(true);
        // "none" comes first and stands for no built-in theme. The same name is returned by
        // currentThemeName(), which is how validate() finds this item to check.
        QList<std::pair<QString, QString>> themes { { QStringLiteral("none"), MainMenu::tr("System Colors") } };
        for (const Theme &theme : Theme::all())
            themes.append({ theme.name, theme.title });
        for (const auto &[name, title] : themes) {
            QAction *action = menu->addAction(title);
            action->setCheckable(true);
            action->setProperty(themeProperty, name);
            group->addAction(action);
            QPointer<AppDelegate> delegate = m_delegate;
            // The init-capture copies the name: the list it is bound to is local and gone by the
            // time the item is clicked, and C++17 does not allow a structured binding to be
            // captured directly.
            QObject::connect(action, &QAction::triggered, action, [delegate, name = name] {
                if (delegate)
                    delegate->chooseTheme(name);
            });
            if (name == u"none")
                menu->addSeparator();
        }
    }

    void commandsMenu(QMenu *menu)
    {
        const QList<UserCommand> &commands = m_config.userCommands;
        for (qsizetype i = 0; i < commands.size(); ++i) {
            QAction *action = menu->addAction(commands[i].name);
            // No terminal stroke is passed, so the terminal caption is stored empty and the item
            // shows no key while a terminal has the keyboard.
            setKey(action, commands[i].name, MainMenu::shownStroke(commands[i], m_config));
            action->setProperty(userCommandProperty, int(i));
            QPointer<WorkspaceWindowController> window = m_window;
            // A copy, so that the click runs the command as it was when the bar was built and does
            // not reach into the configuration. The target panel, by contrast, is asked for at the
            // time of the click.
            const UserCommand command = commands[i];
            QObject::connect(action, &QAction::triggered, action, [window, command] {
                if (window)
                    window->run(command, window->targetPanel());
            });
        }
        if (!commands.isEmpty())
            menu->addSeparator();
        delegateItem(menu, MainMenu::tr("Edit Commands…"), DelegateItem::EditCommands);
    }

    // Whether the keys go to a terminal: it has the keyboard, or the menu bar has it for a while (after a menu
    // opened from it was closed with Escape) and gives it back to the focused tile, a terminal.
    static bool terminalHasKeyboard(WorkspaceWindowController &window)
    {
        if (window.terminalHasKeyboard())
            return true;
        // An open menu or the menu bar can hold the focus itself, which hides where the keys went
        // before. Only in that case is the layout's focused tile consulted; with the focus on any
        // other widget the answer is no.
        QWidget *focus = QApplication::focusWidget();
        if (!qobject_cast<QMenuBar *>(focus) && !qobject_cast<QMenu *>(focus))
            return false;
        const std::optional<TileID> focused = window.layout().focused;
        // There may be no focused tile, or no tile for its id; both leave this null and give
        // false.
        const Tile *tile = focused ? window.tile(*focused) : nullptr;
        return tile && tile->kind() == TileState::Kind::Terminal;
    }

    static void validate(QMenu &menu, AppDelegate &delegate, WorkspaceWindowController &window)
    {
        const QString currentTheme = MainMenu::currentThemeName(delegate.config());
        const bool terminal = terminalHasKeyboard(window);
        for (QAction *action : menu.actions()) {
            // Entries that open a submenu are skipped because the submenu validates its own items
            // when it opens. The window entries still listed here date from the last opening and
            // are about to be replaced by windowList().
            if (action->isSeparator() || action->menu() || action->property(windowItemProperty).isValid())
                continue;
            showKey(action, terminal);
            if (const QVariant tile = action->property(tileActionProperty); tile.isValid()) {
                // The raw value is turned back into an action. If that fails, the item keeps the
                // enabled state it had.
                if (const auto value = TileAction::fromRawValue(tile.toString()))
                    action->setEnabled(window.validate(*value));
            } else if (const QVariant command = action->property(commandProperty); command.isValid()) {
                if (const auto value = Command::fromRawValue(command.toString())) {
                    action->setEnabled(value->isPanelCommand() || *value == Command::Undo
                                           ? window.validate(*value)
                                           : delegate.validateApplicationCommand(*value));
                }
            } else if (const QVariant theme = action->property(themeProperty); theme.isValid()) {
                // setChecked() emits toggled but not triggered, and the handlers listen to
                // triggered, so updating a check mark here does not choose the theme again. The
                // check marks below depend on the same distinction.
                action->setChecked(theme.toString() == currentTheme);
            } else if (action->property(userCommandProperty).isValid()) {
                // User commands are not examined beforehand; the window gets the command when it
                // is chosen.
                action->setEnabled(true);
            } else if (const QVariant item = action->property(delegateItemProperty); item.isValid()) {
                switch (DelegateItem(item.toInt())) {
                case DelegateItem::Updates: // updates come with the system's packages
                case DelegateItem::CustomizeToolbar:
                    action->setEnabled(false);
                    break;
                case DelegateItem::DefaultFileManager:
                    action->setEnabled(delegate.canBeDefaultFileManager());
                    action->setChecked(delegate.isDefaultFileManager());
                    break;
                case DelegateItem::ShowToolbar: {
                    QToolBar *bar = toolBar(window);
                    action->setEnabled(bar != nullptr);
                    // Without a toolbar the item is both disabled and unchecked.
                    action->setChecked(bar && bar->isVisible());
                    break;
                }
                default:
                    action->setEnabled(true);
                    break;
                }
            }
        }
    }

    QPointer<AppDelegate> m_delegate;
    QPointer<WorkspaceWindowController> m_window;
    // A reference, read only while build() runs, so the configuration has to live until then and
    // no longer. The key bindings are taken from it once, in the constructor, and serve all items.
    const VennadelConfig &m_config;
    KeyBindings m_keys;
};

} // namespace

void MainMenu::install(AppDelegate &delegate, WorkspaceWindowController &window, const VennadelConfig &config)
{
    // Without a main window there is nowhere to put the bar, so nothing is built.
    QMainWindow *main = window.window();
    if (!main)
        return;
    main->setMenuBar(Builder(delegate, window, config).build()); // deletes the former bar
}

std::optional<KeyStroke> MainMenu::shownStroke(TileAction action, const KeyBindings &keys)
{
    // A binding counts only if the map leads back to the same action. For an action bound to A and
    // B, where the map gives A to another action, A is passed over and B is returned.
    for (const KeyStroke &stroke : keys.keyStrokes(action)) {
        const auto it = keys.keymap().constFind(stroke);
        if (it != keys.keymap().cend() && *it == action)
            return stroke;
    }
    return std::nullopt;
}

std::optional<KeyStroke> MainMenu::shownStroke(Command command, const KeyBindings &keys)
{
    for (const KeyStroke &stroke : keys.keyStrokes(command)) {
        // The window actions' map wins over the command map, so a stroke found there never reaches
        // the command, even if the command map lists it too.
        if (keys.keymap().contains(stroke))
            continue;
        const auto it = keys.commandKeymap().constFind(stroke);
        if (it != keys.commandKeymap().cend() && *it == command)
            return stroke;
    }
    return std::nullopt;
}

std::optional<KeyStroke> MainMenu::shownTerminalStroke(TileAction action, const KeyBindings &keys)
{
    for (const KeyStroke &stroke : keys.keyStrokes(action)) {
        const auto it = keys.keymap().constFind(stroke);
        if (it == keys.keymap().cend() || *it != action)
            continue;
        // A binding with no way to reach it from a terminal does not end the search; the next
        // binding is tried, so the key shown here may belong to another binding than the one shown
        // outside a terminal.
        if (const std::optional<KeyStroke> key = TerminalKeys::key(stroke, keys.keymap(), keys.commandKeymap()))
            return key;
    }
    return std::nullopt;
}

std::optional<KeyStroke> MainMenu::shownTerminalStroke(Command command, const KeyBindings &keys)
{
    for (const KeyStroke &stroke : keys.keyStrokes(command)) {
        if (keys.keymap().contains(stroke))
            continue;
        const auto it = keys.commandKeymap().constFind(stroke);
        if (it == keys.commandKeymap().cend() || *it != command)
            continue;
        // As with tile actions, a binding that yields no key is passed over in favour of the next.
        if (const std::optional<KeyStroke> key = TerminalKeys::key(stroke, keys.keymap(), keys.commandKeymap()))
            return key;
    }
    return std::nullopt;
}

std::optional<KeyStroke> MainMenu::shownStroke(const UserCommand &command, const VennadelConfig &config)
{
    if (!command.key)
        return std::nullopt;
    // The key is free text from the configuration and may not parse; the item is then shown
    // without a key.
    const Result<KeyStroke> stroke = KeyStroke::parse(*command.key, config.superModifiers());
    if (!stroke)
        return std::nullopt;
    const QHash<KeyStroke, UserCommand> keymap = config.userCommandKeymap();
    const auto it = keymap.constFind(*stroke);
    // When two commands ask for the same key, the map holds one of them, and only that one shows
    // the key.
    if (it == keymap.cend() || !(*it == command))
        return std::nullopt;
    return *stroke;
}

QString MainMenu::shownKey(const QAction *action)
{
    const QString text = action->text();
    // The first tab divides the text, as setKey() wrote it: "Copy\tF5" gives "F5" here and "Copy"
    // from title().
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab + 1);
}

QString MainMenu::title(const QAction *action)
{
    const QString text = action->text();
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

QString MainMenu::currentThemeName(const VennadelConfig &config)
{
    // A configured name that matches no theme gives "none", so the menu checks System Colors
    // rather than nothing.
    const std::optional<Theme> theme = Theme::named(config.theme);
    return theme ? theme->name : QStringLiteral("none");
}
