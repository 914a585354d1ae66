/*
 * Carries out a window's requests about places: choosing one, opening it in a panel, disconnecting
 * a server, and starting a tool's application. Mounting, unmounting and starting applications
 * report back through callbacks, by which time a panel may have been closed. The mount callbacks
 * therefore hold guarded pointers and copied names instead of references to the caller's data.
 * Failures reach the user as a window-modal box for servers and as a toast for tools, while
 * success shows no message.
 */
#include "WindowPlaces.h"

#include "Navigation/ConnectionMounter.h"
#include "Navigation/GoToPopover.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/MountUse.h"
#include "Navigation/PasswordPrompt.h"
#include "Navigation/PlacesProvider.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Desktop/AppLocator.h"
#include "Desktop/ItemOpener.h"
#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Panel/FilePanelTile.h"
#include "Support/KeyEventBridge.h"
#include "Support/Toast.h"
#include "WorkspaceWindowController.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

WindowPlaces::WindowPlaces(WorkspaceWindowController *window)
    : QObject(window)
    , m_window(window)
{
    // The name is what of() searches for; changing it in one place alone would make of() create a
    // new object at every call.
    setObjectName(QStringLiteral("WindowPlaces"));
}

WindowPlaces *WindowPlaces::of(WorkspaceWindowController *window)
{
    if (auto *existing = window->findChild<WindowPlaces *>(QStringLiteral("WindowPlaces"), Qt::FindDirectChildrenOnly))
        return existing;
    // The constructor makes the window its parent, so the controller deletes it and callers must
    // not.
    return new WindowPlaces(window);
}

GoToPopover *WindowPlaces::goToPopover() const
{
    // The guarded pointer turns null when the popover is deleted, and the cast of null is null, so
    // callers need just one test.
    return qobject_cast<GoToPopover *>(m_goTo.data());
}

void WindowPlaces::showGoTo(QWidget *sender)
{
    // A second request while the popover is visible closes it, which makes the command a toggle.
    if (GoToPopover *shown = goToPopover(); shown && shown->isVisible()) {
        shown->dismiss();
        return;
    }
    FilePanelTile *target = m_window->targetPanel();
    if (!target) {
        QApplication::beep();
        return;
    }
    auto *popover = new GoToPopover(PlacesProvider::instance()->load(), target->directory(), m_window->window());
    popover->setObjectName(QStringLiteral("goToPopover"));
    popover->reload = [] { return PlacesProvider::instance()->load(); };
    // The key of Go To closes it again, as the menu item does.
    popover->closesOn = [keymap = m_window->commandKeymap()](const QKeyEvent &key) {
        // The keymap was copied when the popover opened, so bindings changed meanwhile count from
        // the next opening.
        return KeyEventBridge::find(keymap, key) == Command::GoTo;
    };
    // The panel is fixed at opening: the place chosen goes to it even if another panel has become
    // the target since, and nowhere if it has closed.
    QPointer<WindowPlaces> self(this);
    QPointer<FilePanelTile> panel(target);
    popover->onChoose = [self, panel](const Place &place) {
        if (self && panel)
            self->open(place, panel);
    };
    popover->onDisconnect = [self](const Place &place) {
        if (self)
            self->disconnectServer(place);
    };
    m_goTo = popover;
    // Without a sender, as when the command comes from a key, the popover hangs from the panel's
    // path line.
    popover->popUp(sender ? sender : target->pathLabel(), m_window->window());
    // GVfs mounts its servers inside one FUSE mount, which the mount table does not report: look again.
    MountedVolumes::instance()->refresh();
}

void WindowPlaces::showFolderHistory(QWidget *sender)
{
    if (FilePanelTile *target = m_window->targetPanel())
        target->showFolderHistory(sender);
}

void WindowPlaces::alert(const QString &text, const QString &detail)
{
    auto *box = new QMessageBox(m_window->window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal makes WindowKeys::hasSheet true, so window actions rest until the box is
    // closed. open() returns at once and the box deletes itself on closing.
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setText(text);
    box->setInformativeText(detail);
    box->addButton(QMessageBox::Ok);
    box->open();
}

void WindowPlaces::open(const Place &place, FilePanelTile *panel)
{
    m_window->focusTile(panel->id());
    // Places other than saved connections need no mounting: they navigate at once, or do nothing
    // when they have no folder.
    if (place.kind != Place::Kind::SavedConnection) {
        if (const std::optional<QString> folder = place.folder())
            panel->navigate(*folder, std::nullopt, true);
        return;
    }
    panel->setProgressText(tr("Connecting to %1…").arg(place.name));
    QPointer<WindowPlaces> self(this);
    QPointer<FilePanelTile> target(panel);
    QPointer<QMainWindow> window(m_window->window());
    // Copied because the place is a reference that need not live until the mount answers.
    const QString name = place.name;
    ConnectionMounter::mount(
        place.url, this,
        [self, target, name](const ConnectionMounter::Outcome &outcome) {
            // The progress text is cleared before the outcome is looked at, so it goes away on
            // failure as well as on success.
            if (target)
                target->setProgressText(std::nullopt);
            // A folder is followed if the panel still exists. An error is reported even when the
            // panel has closed, as the alert belongs to the window.
            if (outcome.folder && target)
                target->navigate(*outcome.folder, std::nullopt, true);
            else if (outcome.error && self)
                self->alert(tr("Couldn't connect to “%1”.").arg(name), *outcome.error);
        },
        [window](const QString &server, const QString &question, bool secret) {
            return PasswordPrompt::ask(window, server, question, secret);
        });
}

void WindowPlaces::disconnectServer(const Place &place)
{
    const std::optional<QString> folder = place.folder();
    if (!folder)
        return;
    // Gathers what might be in use: the folder of each tile, terminals included, and the sources
    // and destination of each job in the transfer queue.
    QStringList paths;
    for (Tile *tile : m_window->tiles())
        if (tile)
            paths.append(tile->directory());
    if (TransferQueue *queue = m_window->transfers())
        for (const std::shared_ptr<TransferJob> &job : queue->jobs()) {
            paths += job->sources();
            paths.append(job->destination());
        }
    // Tiles or jobs without a path must not take part in the comparison with the mount folder.
    paths.removeAll(QString());
    const QStringList inside = MountUse::inside(*folder, paths);
    // With nothing inside the mount there is nothing to lose, so it is disconnected without
    // asking.
    if (inside.isEmpty()) {
        unmount(*folder, place.name);
        return;
    }
    auto *question = new QMessageBox(m_window->window());
    question->setObjectName(QStringLiteral("disconnectServer"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    question->setIcon(QMessageBox::Question);
    question->setText(tr("Disconnect “%1”?").arg(place.name));
    question->setInformativeText(
        tr("Panels, terminals or copies are still using it; they lose their folder when it is disconnected."));
    QPushButton *go = question->addButton(tr("Disconnect"), QMessageBox::AcceptRole);
    question->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Cancel, added last, becomes the default, so pressing Enter does not disconnect.
    question->setDefaultButton(qobject_cast<QPushButton *>(question->buttons().constLast()));
    QPointer<WindowPlaces> self(this);
    const QString mount = *folder, name = place.name;
    connect(question, &QMessageBox::buttonClicked, this, [self, go, mount, name](QAbstractButton *button) {
        // Compared with the Disconnect button itself, so any other way of closing the question
        // leaves the mount alone.
        if (self && button == go)
            self->unmount(mount, name);
    });
    question->open();
}

void WindowPlaces::unmount(const QString &folder, const QString &name)
{
    QPointer<WindowPlaces> self(this);
    ConnectionMounter::unmount(folder, this, [self, name](std::optional<QString> error) {
        // An empty optional means success and shows nothing.
        if (self && error)
            self->alert(tr("Couldn't disconnect “%1”.").arg(name), *error);
    });
}

void WindowPlaces::open(const ToolbarTool &tool)
{
    FilePanelTile *target = m_window->targetPanel();
    if (!target) {
        QApplication::beep();
        return;
    }
    QStringList files;
    // The selection is used only when the tool asks for it and the panel has a user command
    // context. In other cases, and when nothing is selected, the list stays empty and the panel's
    // folder is opened instead.
    if (tool.opens == ToolbarTool::Target::Selection && target->userCommandContext())
        for (const FileItem &item : target->selectedItems())
            files.append(item.path);
    if (files.isEmpty())
        files.append(target->directory());
    const QString app = tool.app;
    // Three outcomes in two fields: found empty means no such application, found with a failure
    // means it did not start, and found alone means it did.
    struct Started
    {
        std::optional<QString> found;
        std::optional<Error> failure;
    };
    // Finding the application reads the desktop entries, and starting it may touch the files: off the main thread.
    Background::run(
        this,
        [app, files] {
            // Works on copies of the name and the file list, since it runs away from the main
            // thread while the panel may change.
            Started outcome { AppLocator::locate(app), std::nullopt };
            if (outcome.found) {
                if (Result<void> started = ItemOpener::openWith(*outcome.found, files); !started)
                    outcome.failure = started.error();
            }
            return outcome;
        },
        [this, app](const Started &outcome) {
            // Tested first, because failure is filled in only for an application that was found.
            if (!outcome.found)
                Toast::show(tr("“%1” wasn't found.").arg(app), tr("Change the app of the tool in the settings."),
                            m_window->window(), 5.0);
            else if (outcome.failure)
                Toast::show(tr("“%1” couldn't be started.").arg(app), outcome.failure->text(), m_window->window(),
                            5.0);
        });
}
