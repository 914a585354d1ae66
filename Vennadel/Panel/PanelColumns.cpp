/*
 * Sets up and reacts to the header of a file panel's table. The constructor wires the header's
 * signals to the handlers here; rebuild() then pushes the settings' columns, the kept widths and
 * the current sort onto the header. A column toggled in the menu isn't changed on the header
 * directly: it goes out as a settings change, and the header follows when rebuild() runs again.
 * Widths the user drags go straight to PanelDefaults. Code that changes the header itself blocks
 * its signals, so that only the user's own resizing is kept.
 */
#include "PanelColumns.h"

#include "FileListModel.h"
#include "FilePanelTile.h"
#include "FileTableView.h"
#include "PanelDefaults.h"
#include "PanelViews.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// Used for a column that has no kept width yet. Name and Git don't come through here: rebuild()
// stretches the one and fixes the other.
int initialWidth(int column)
{
    switch (column) {
    case FileListModel::Kind:
        return 120;
    case FileListModel::Size:
        return 80;
    case FileListModel::Modified:
    case FileListModel::Created:
        return 140;
    case FileListModel::Permissions:
        return 90;
    case FileListModel::Tags:
        return 100;
    default:
        return 100;
    }
}

} // namespace

// The class is no QObject, so the panel is the context of the connections: they end with the
// panel, and this object has to live as long as they do.
PanelColumns::PanelColumns(FilePanelTile &panel, PanelViews &views)
    : m_panel(panel)
    , m_views(views)
{
    QHeaderView *header = m_views.table()->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QHeaderView::customContextMenuRequested, &m_panel, [this](const QPoint &point) {
        headerMenu()->popup(m_views.table()->horizontalHeader()->mapToGlobal(point));
    });
    QObject::connect(header, &QHeaderView::sectionClicked, &m_panel, [this](int logical) { headerClicked(logical); });
    QObject::connect(header, &QHeaderView::sectionResized, &m_panel,
                     [this](int logical, int, int width) { saveWidth(logical, width); });
    // The kept widths are read off the main thread; a panel made before they are in takes them then.
    PanelDefaults *defaults = PanelDefaults::instance();
    if (!defaults->isLoaded()) {
        // Connected before load() is called, so that the signal can't be missed; single-shot,
        // because one rebuild is enough to take the widths in.
        QObject::connect(defaults, &PanelDefaults::loaded, &m_panel, [this] { rebuild(); }, Qt::SingleShotConnection);
        defaults->load();
    }
}

void PanelColumns::rebuild()
{
    QHeaderView *header = m_views.table()->horizontalHeader();
    const QList<PanelColumn> configured = m_panel.config().columns;
    const PanelDefaults *defaults = PanelDefaults::instance();
    // resizeSection() would otherwise emit sectionResized, and saveWidth() would keep the initial
    // widths as if the user had chosen them.
    const QSignalBlocker blocker(header);
    header->setMinimumSectionSize(22);
    header->setSectionResizeMode(FileListModel::Name, QHeaderView::Stretch);
    header->setSectionResizeMode(FileListModel::Git, QHeaderView::Fixed);
    header->resizeSection(FileListModel::Git, 22);
    // The chosen columns fill the visual positions from 2 on, in the order of the settings: the
    // first goes to 2, the second to 3.
    int visual = 2;
    for (const PanelColumn column : configured) {
        // PanelColumn has to list its values in the same order as the model's columns from Kind
        // on; the menu and saveWidth() rely on this too.
        const int logical = FileListModel::Kind + int(column);
        // moveSection() takes visual positions, and each move shifts other sections, so the
        // present position is asked for anew in each round.
        header->moveSection(header->visualIndex(logical), visual++);
        const std::optional<int> kept = defaults->columnWidth(rawValue(column));
        // A kept width of 12 comes back as 40, so a column can't return too narrow to grab; wider
        // ones are taken as they are.
        const int width = kept ? std::max(40, *kept) : initialWidth(logical);
        header->setSectionResizeMode(logical, QHeaderView::Interactive);
        header->resizeSection(logical, width);
    }
    m_views.table()->setColumnHidden(FileListModel::Git, !m_views.model()->git());
    showSort(m_panel.sort());
    m_views.applyView();
}

// Built afresh for each request and deleted on closing, so the check marks show the settings and
// view mode of that moment.
QMenu *PanelColumns::headerMenu()
{
    auto *menu = new QMenu(&m_panel);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<PanelColumn> configured = m_panel.config().columns;
    for (const PanelColumn column : allPanelColumns()) {
        QAction *action =
            menu->addAction(FileListModel::columnTitle(FileListModel::Column(FileListModel::Kind + int(column))));
        action->setCheckable(true);
        action->setChecked(configured.contains(column));
        QObject::connect(action, &QAction::triggered, &m_panel, [this, column] { toggleColumn(column); });
    }
    menu->addSeparator();
    const std::pair<PanelView, QString> views[] = {
        { PanelView::Thumbnails, FilePanelTile::tr("As Thumbnails") },
        { PanelView::Detailed, FilePanelTile::tr("As Details") },
        { PanelView::Brief, FilePanelTile::tr("As Brief List") },
        { PanelView::Automatic, FilePanelTile::tr("Automatic") },
    };
    for (const auto &[mode, title] : views) {
        QAction *action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(m_views.view() == mode);
        QObject::connect(action, &QAction::triggered, &m_panel, [this, mode = mode] { m_panel.setView(mode); });
    }
    return menu;
}

void PanelColumns::toggleColumn(PanelColumn column)
{
    QList<PanelColumn> columns = m_panel.config().columns;
    // removeOne() both tests and hides: it fails only for a column that isn't shown, which is then
    // inserted.
    if (!columns.removeOne(column)) {
        const QList<PanelColumn> order = allPanelColumns();
        // The new column goes before the first shown one that comes later in the standard order,
        // else to the end. With the standard order A, B, C, D and A, D shown, B goes to index 1.
        // The columns already shown keep their order, even one the user wrote differently in the
        // settings.
        qsizetype at = columns.size();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (order.indexOf(columns[i]) > order.indexOf(column)) {
                at = i;
                break;
            }
        }
        columns.insert(at, column);
    }
    QJsonArray names;
    for (const PanelColumn each : columns)
        names.append(rawValue(each));
    // The window writes the settings and applies them to every window, whose panels rebuild their columns; a
    // panel alone has the default settings only.
    TileHost *host = m_panel.host();
    if (!host)
        return;
    // The answer may come after the panel has closed, so the callback holds it weakly.
    QPointer<FilePanelTile> panel(&m_panel);
    host->changeSettings(QJsonObject{ { QStringLiteral("columns"), names } }, [panel](const Result<void> &written) {
        if (written || !panel)
            return;
        auto *box = new QMessageBox(QMessageBox::Warning, FilePanelTile::tr("The operation couldn't be completed."),
                                    written.error().text(), QMessageBox::Ok, panel->window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    });
}

void PanelColumns::saveWidth(int logical, int width)
{
    // The stretched Name section changes with the window, and hiding a section reports a width of
    // zero; neither is a width the user chose.
    if (logical < FileListModel::Kind || logical >= FileListModel::ColumnCount || width <= 0)
        return;
    PanelDefaults::instance()->setColumnWidth(rawValue(PanelColumn(logical - FileListModel::Kind)), width);
}

void PanelColumns::showSort(const FileSort &sort)
{
    QHeaderView *header = m_views.table()->horizontalHeader();
    int section = -1;
    switch (sort.key) {
    case FileSort::Key::Name:
        section = FileListModel::Name;
        break;
    case FileSort::Key::Size:
        section = FileListModel::Size;
        break;
    case FileSort::Key::Modified:
        section = FileListModel::Modified;
        break;
    case FileSort::Key::Extension:
        // There is no column for the extension; section -1 takes the indicator off the header.
        section = -1;
        break;
    }
    const Qt::SortOrder order = sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (header->sortIndicatorSection() != section || header->sortIndicatorOrder() != order) {
        // Shows the sort without the header announcing sortIndicatorChanged, which stands for a
        // request to sort.
        const QSignalBlocker blocker(header);
        header->setSortIndicator(section, order);
    }
}

void PanelColumns::headerClicked(int logical)
{
    std::optional<FileSort::Key> key;
    if (logical == FileListModel::Name)
        key = FileSort::Key::Name;
    else if (logical == FileListModel::Size)
        key = FileSort::Key::Size;
    else if (logical == FileListModel::Modified)
        key = FileSort::Key::Modified;
    if (!key) {
        // A clickable header moves its indicator to the clicked section by itself; for a column
        // that can't be sorted by, it is put back.
        showSort(m_panel.sort());
        return;
    }
    m_panel.apply(m_panel.sort().choosing(*key));
}
