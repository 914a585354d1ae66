/*
 * Joins the search dialog to one file panel through a set of callbacks. For a hit inside an
 * archive, viewing and editing first bring the panel to the entry and then act on its selection; a
 * plain file goes straight to the viewer or editor.
 */
#include "PanelSearch.h"

#include "Panel/FilePanelTile.h"
#include "Panel/PanelCommander.h"
#include "Search/SearchDialog.h"

#include <QPointer>

namespace {

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/usr/lib" gives "/usr"; "/etc", with its slash at 0, and a text without a slash both give
    // "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path)
{
    // Without a slash the index is -1, so the whole text is returned.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Shows the hit in the panel with the cursor on it, then runs `then`.
void reveal(FilePanelTile *panel, const SearchResult &hit, std::function<void()> then = {})
{
    // For "docs/a.txt" in "/data/x.zip" the panel goes to "/data" with the cursor on "x.zip", then
    // enters the archive at "docs". An entry at the archive's top level has an empty folder.
    if (hit.pathInArchive) {
        const QString inner = *hit.pathInArchive;
        const qsizetype slash = inner.lastIndexOf(u'/');
        const QString folder = slash < 0 ? QString() : inner.left(slash);
        panel->navigate(parentOf(hit.path), nameOf(hit.path));
        panel->enterArchive(hit.path, folder, hit.name, std::move(then));
        return;
    }
    panel->navigate(parentOf(hit.path), hit.name);
    if (then)
        panel->load(hit.name, std::move(then));
}

} // namespace

SearchTarget PanelSearch::target(FilePanelTile *panel)
{
    // The callbacks can outlive the panel. A QPointer turns null when the panel is destroyed, so
    // they test it at each call.
    QPointer<FilePanelTile> weak(panel);
    SearchTarget target;
    target.goTo = [weak](const SearchResult &hit) {
        if (weak)
            reveal(weak, hit);
    };
    target.showResults = [weak](const QList<SearchResult> &hits, const SearchCriteria &criteria,
                                const QString &folder) {
        if (weak)
            weak->showSearchResults(hits, criteria, folder);
    };
    target.view = [weak](const SearchResult &hit) {
        if (!weak || !weak->host())
            return;
        if (!hit.pathInArchive) {
            weak->host()->openViewer(hit.path);
            return;
        }
        // An entry of an archive is extracted by the panel that shows it.
        reveal(weak, hit, [weak] {
            // This runs as a later callback, so the panel is tested again.
            if (weak)
                PanelCommander::of(weak)->viewSelectionInViewer(std::nullopt);
        });
    };
    target.edit = [weak](const SearchResult &hit) {
        if (!weak)
            return;
        if (!hit.pathInArchive) {
            PanelCommander::of(weak)->editFiles({ hit.path });
            return;
        }
        reveal(weak, hit, [weak] {
            if (weak)
                PanelCommander::of(weak)->editSelection();
        });
    };
    // The return type is spelled out because the two return statements have different types.
    target.keyStroke = [weak](Command command) -> std::optional<KeyStroke> {
        if (!weak || !weak->host())
            return std::nullopt;
        return weak->host()->config().keyStroke(command);
    };
    return target;
}

void PanelSearch::open(QWidget *window, FilePanelTile *panel)
{
    // Both pointers must be valid here: they are used without a test. The dialog lives on the heap
    // because open() below returns while it is still showing.
    auto *dialog = new SearchDialog(panel->directory(), target(panel), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // A 1400 by 900 window gives 1280 by 740; a small one gets at least 980 by 460, even if that
    // is larger than the window.
    dialog->resize(std::max(980, window->width() - 120), std::max(460, window->height() - 160));
    QPointer<FilePanelTile> weak(panel);
    QObject::connect(dialog, &QDialog::finished, panel, [weak] {
        if (weak)
            weak->focus();
    });
    dialog->open();
}
