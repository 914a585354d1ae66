/*
 * Keeps a panel's folder, sort and view in one private record and shows the folder's path in a
 * label. Navigation changes the folder: it rewrites the record and the label, then tells the host
 * by tile id. The saved state, the address and the user command context read the same record, so
 * they agree after a navigation.
 */
#include "FilePanelTile.h"

#include <QLabel>
#include <QVBoxLayout>

// A placeholder until the panel's views land: it shows its folder's name.
struct FilePanelTile::Private
{
    QString directory;
    FileSort sort;
    PanelView view = PanelView::Automatic;
    bool showHidden = false;
    QLabel *label = nullptr;
};

FilePanelTile::FilePanelTile(const TileID &id, const QString &directory, std::optional<FileSort> sort,
                             std::optional<PanelView> view, TileHost *host, QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_host(host)
    , d(std::make_unique<Private>())
{
    d->directory = directory;
    // A missing sort becomes a default-made FileSort and a missing view becomes Automatic, so
    // state() always has a value for both.
    d->sort = sort.value_or(FileSort());
    d->view = view.value_or(PanelView::Automatic);
    d->label = new QLabel(directory, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(d->label);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here, where Private is complete, because the unique_ptr member has to delete it.
FilePanelTile::~FilePanelTile() = default;

QString FilePanelTile::directory() const { return d->directory; }
TileState FilePanelTile::state() const { return TileState::filePanel(d->directory, d->sort, d->view); }
void FilePanelTile::focus() { setFocus(Qt::OtherFocusReason); }
void FilePanelTile::close() {}
QString FilePanelTile::address() const { return d->directory; }
void FilePanelTile::load(const std::optional<QString> &, std::function<void()> then)
{
    // The callback runs before load() returns, so a caller must be ready for it by then. An empty
    // function is skipped, since calling it would throw.
    if (then)
        then();
}
void FilePanelTile::navigate(const QString &folder, const std::optional<QString> &, bool)
{
    // Folder and label change before the host is told, so a host that reads state() from
    // tileDidChange() gets the new folder. With the host gone the panel still navigates, without
    // the notice.
    d->directory = folder;
    d->label->setText(folder);
    if (auto *host = m_host.get())
        host->tileDidChange(m_id);
}
bool FilePanelTile::open(const QString &address)
{
    navigate(address);
    return true;
}
bool FilePanelTile::perform(Command) { return false; }
bool FilePanelTile::takesPlainKeys() const { return hasFocus(); }
FileItems FilePanelTile::selectedItems() const { return {}; }
QSet<QString> FilePanelTile::marked() const { return {}; }
void FilePanelTile::invertMarks() {}
void FilePanelTile::selectSameExtension(bool) {}
void FilePanelTile::showMaskSelection(bool) {}
FileSort FilePanelTile::sort() const { return d->sort; }
void FilePanelTile::apply(const FileSort &sort) { d->sort = sort; }
PanelView FilePanelTile::panelView() const { return d->view; }
void FilePanelTile::setView(PanelView view) { d->view = view; }
bool FilePanelTile::showHidden() const { return d->showHidden; }
void FilePanelTile::setShowHidden(bool show) { d->showHidden = show; }
FilePanelTile::QuickViewTarget FilePanelTile::quickViewTarget() const { return {}; }
std::optional<UserCommand::Context> FilePanelTile::userCommandContext() const
{
    UserCommand::Context context;
    context.folder = d->directory;
    return context;
}
void FilePanelTile::applyTheme() {}
void FilePanelTile::rebuildColumns() {}
void FilePanelTile::refreshGit() {}
void FilePanelTile::setProgressText(const std::optional<QString> &) {}
void FilePanelTile::updateFooter() {}
