#pragma once

#include "Base/Background.h"
#include "Base/Result.h"
#include "Config/Command.h"
#include "Config/ViewerPlacement.h"
#include "Files/FileItem.h"
#include "Operations/FileOperations.h"
#include "Operations/TransferJob.h"
#include "Operations/TransferQueue.h"
#include "Operations/UndoableOperation.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class FilePanelTile;
class InlineRename;

// The file work of a panel: opening items (the default application, programs only after asking, the viewer, the
// text editor), copy and move to the other panel and through the clipboard by the window's transfer queue, the trash and permanent
// deletion, new folders and files, and renaming in place. Every change is registered with the window for undo
// (permanent deletion excepted). The file system is touched only off the main thread; the answers come back to
// the panel while it exists. One commander belongs to each panel (`of`).
class PanelCommander : public QObject
{
    Q_OBJECT

public:
    // The panel's commander, made on first use as a child of the panel.
    static PanelCommander *of(FilePanelTile *panel);
    ~PanelCommander() override;

    // Carries out a file command; false for the commands that are not the commander's.
    bool perform(Command command);
    // Opens the file of a row (a folder row or the parent row is the panel's own): false when the row holds none.
    bool open(int row);

    void transferSelection(bool move);
    // Queues a copy or move of `paths` into `destination`; `completion` runs after the panel's own steps.
    void transfer(const QStringList &paths, const QString &destination, bool move, std::function<void()> completion);
    // The chosen items copied into their own folder under the next free numbered names.
    void duplicateSelection();
    void trashSelection();
    void deleteSelectionPermanently();
    void renameSelection();
    // Opens the name editor on the listed item equal to `item`, else on the first item called `name`.
    void beginRenaming(const QString &name, const std::optional<FileItem> &item = {});
    void createFolder();
    void createFile();
    void createFolderWithSelection();
    void openSelectionExternally();
    void viewSelectionInViewer(std::optional<ViewerPlacement> placement);
    void editSelection();
    // Opens files on disk in the configured text editor (the desktop's editor of plain text without one).
    void editFiles(const QStringList &files);

    // Runs `work`, a step of a command that changes files, as a job of the window's transfer queue (a panel
    // without a window runs it in the background) and hands what it gives to `then` on the main thread while the
    // commander exists.
    template<typename Work, typename Then>
    void runStep(const QStringList &items, const QString &folder, Work work, Then then)
    {
        if (TransferQueue *queue = transfers())
            queue->addStep(items, folder, this, std::move(work), std::move(then));
        else
            Background::run(this, std::move(work), std::move(then));
    }

    bool isRenaming() const { return m_renaming.has_value(); }
    InlineRename *renameEditor() const;

    // The answer to the name conflicts of one job of the panel: the conflict dialog on the window (its "Apply to
    // all" answers the rest of that job), Stop once the window is gone or the job is cancelled. Nothing is
    // overwritten without an answer, and what was placed before a Stop stays undoable.
    static TransferJob::ConflictQuestion conflictHandler(QWidget *window);
    // The same, for a job of a panel that may close first: once `panelGone` is requested every conflict is
    // answered Stop without asking, and a question open at that moment closes with Stop.
    static TransferJob::ConflictQuestion conflictHandler(QWidget *window, std::stop_token panelGone);
    // The trash call (FileOperations::trashIfPossible unless a test replaces it; an empty function restores it).
    using TrashCall = std::function<Result<FileOperations::TrashResult>(const QStringList &)>;
    static void setTrashCallForTesting(TrashCall call);

private:
    explicit PanelCommander(FilePanelTile *panel);

    struct Renaming
    {
        FileItem item;
        QPointer<InlineRename> editor;
    };

    // The window's transfer queue; none without a window.
    TransferQueue *transfers() const;
    const FileItem *cursorItem() const;
    int cursorIndex() const;
    void clearMarks();
    void reload(const std::optional<QString> &selecting = {}, std::function<void()> then = {});
    void confirmDeletion(const QStringList &paths, const std::optional<QString> &selecting, bool becauseOfNoTrash,
                         const QString &volume);
    void deletePaths(const QStringList &paths, const std::optional<QString> &selecting);
    void finishRenaming(const std::optional<QString> &name);
    // Where a row's name is drawn, in its view's viewport.
    QRect nameArea(int row) const;
    using Creation = std::function<Result<QString>(const QString &folder)>;
    using UndoBuilder = std::function<UndoableOperation(const QString &created)>;
    void create(Creation creation, UndoBuilder undo);
    void openFiles(const FileItems &files);
    void openExtracted(const FileItems &files);
    void runAfterAsking(QList<std::pair<QString, bool>> programs);
    QString newPanelKey() const;

    FilePanelTile *m_panel;
    std::optional<Renaming> m_renaming;
    // Requested when the commander (and so its panel) goes.
    std::stop_source m_gone;
};
