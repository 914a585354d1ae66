/*
 * Builds the widgets of a file panel and keeps a table and a grid showing the same FileListModel.
 * Both lie in one layout cell; the grid is raised over the table when needed, while the table's
 * selection model holds the cursor for both. applyView chooses what is seen, from the view set
 * and, in the automatic one, from the files listed. To keep the scroll position over a change of
 * rows, scrollAnchor is taken before it and restoreScroll called after it.
 */
#include "PanelViews.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "ColumnUpdater.h"
#include "FileGridView.h"
#include "FileItemDelegate.h"
#include "FileListModel.h"
#include "FilePanelTile.h"
#include "Files/ArchiveLocation.h"
#include "FileTableView.h"
#include "ItemIcons.h"
#include "PanelFooter.h"
#include "PanelListing.h"
#include "PathLabel.h"
#include "SearchListing.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

PanelViews::PanelViews(FilePanelTile &panel, QPointer<QObject> reply, const QString &directory,
                       PanelView view)
    : m_panel(panel)
    , m_reply(std::move(reply))
    , m_view(view)
{
    // The widgets and helpers made here have the panel as their parent, which deletes them with
    // itself.
    m_model = new FileListModel(&panel);
    m_model->setDirectory(directory);
    m_delegate = new FileItemDelegate(m_model, &panel);

    m_pathLabel = new PathLabel(Qt::ElideLeft, &panel);
    m_pathLabel->setAccessibleName(FilePanelTile::tr("Folder"));
    m_filterLabel = new QLabel(&panel);
    m_filterLabel->setTextFormat(Qt::PlainText);
    m_filterLabel->setAccessibleName(FilePanelTile::tr("Filter"));
    m_filterLabel->hide();
    QFont small = panel.font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    small.setWeight(QFont::DemiBold);
    m_pathLabel->setFont(small);
    m_filterLabel->setFont(small);

    m_table = new FileTableView(&panel);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_grid = new FileGridView(m_model, &panel);
    m_grid->hide();
    m_footer = new PanelFooter(&panel);

    m_updater = new ColumnUpdater(m_model, &panel);
    m_updater->visibleRows = [this]() -> std::pair<int, int> {
        if (gridShown())
            return m_grid->visibleRows();
        // rowAt gives -1 below the last row, which happens when the rows do not fill the viewport;
        // the last row is then taken instead. With 5 rows in a tall panel the range is 0 to 4.
        const int first = m_table->rowAt(0);
        const int last = m_table->rowAt(m_table->viewport()->height() - 1);
        return { first, last < 0 ? rowCount() - 1 : last };
    };
    // Scrolling either view changes which rows are visible, so the updater listens to the bars of
    // both.
    for (QScrollBar *bar : { m_table->verticalScrollBar(), m_grid->verticalScrollBar(), m_grid->horizontalScrollBar() })
        QObject::connect(bar, &QScrollBar::valueChanged, m_updater, &ColumnUpdater::viewChanged);

    auto *pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(8, 5, 60, 0);
    pathRow->setSpacing(8);
    pathRow->addWidget(m_pathLabel, 1);
    pathRow->addWidget(m_filterLabel);
    auto *views = new QGridLayout;
    views->setContentsMargins(0, 0, 0, 0);
    views->addWidget(m_table, 0, 0);
    views->addWidget(m_grid, 0, 0);
    auto *divider = new QFrame(&panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(pathRow);
    layout->addSpacing(4);
    layout->addLayout(views, 1);
    layout->addWidget(divider);
    layout->addWidget(m_footer);
    // Focus goes to the table even while the grid covers it, because the cursor lives there.
    panel.setFocusProxy(m_table);
}

// Rows ----------------------------------------------------------------------------------------------------------

int PanelViews::rowCount() const
{
    return m_model->rowCount();
}

int PanelViews::cursorRow() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PanelViews::setCursorRow(int row)
{
    // A row out of range leaves the cursor where it is.
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

const FileItem *PanelViews::cursorItem() const
{
    return m_model->item(cursorRow());
}

QSet<QString> PanelViews::cursorName() const
{
    const FileItem *item = cursorItem();
    return item ? QSet<QString>{ item->name } : QSet<QString>{};
}

// View mode -----------------------------------------------------------------------------------------------------

bool PanelViews::automaticThumbnails(bool automatic)
{
    // A view chosen by the user settles the matter without looking at the files.
    if (!automatic)
        return m_view == PanelView::Thumbnails;
    auto decide = [](const FileItems &items) {
        QStringList files;
        for (const FileItem &item : items) {
            if (!item.isDirectory)
                files.append(item.name);
        }
        return panelViewShowsThumbnails(PanelView::Automatic, files);
    };
    const FileItems &all = m_model->allItems();
    if (all.size() <= PanelListing::syncLimit)
        return decide(all);
    // A long listing is looked at in the background; the view follows when the answer comes.
    const quint64 generation = ++m_viewGeneration;
    const quint64 version = m_listingVersion;
    // The closure takes its own copy of the items, so the background works on the list as it was
    // even if the model changes.
    Background::run(m_reply, [items = all, decide] { return decide(items); },
                         [this, generation, version](bool thumbnails) {
                             // The answer is dropped if the panel closed, a newer question was
                             // asked, the listing changed, another view was chosen or nothing
                             // would change.
                             if (m_panel.isClosed() || generation != m_viewGeneration || version != m_listingVersion
                                 || m_view != PanelView::Automatic || thumbnails == m_showsThumbnails)
                                 return;
                             // Must be set before applyView, which asks in the background once
                             // more: the second answer then equals the flag and the round ends
                             // there.
                             m_showsThumbnails = thumbnails;
                             applyView();
                         });
    // Until the answer comes, the view stays as it was.
    return m_showsThumbnails;
}

void PanelViews::applyView()
{
    m_showsThumbnails = automaticThumbnails(m_view == PanelView::Automatic);
    m_updater->setThumbnails(m_showsThumbnails, thumbnailSize());
    const bool brief = m_view == PanelView::Brief;
    const QList<PanelColumn> configured = m_panel.config().columns;
    // Subtracting Kind turns a model column into its PanelColumn, so both enums must keep the same
    // order. Columns before Kind are not touched here, and the brief view hides all the others.
    for (int column = FileListModel::Kind; column < FileListModel::ColumnCount; ++column)
        m_table->setColumnHidden(column, brief || !configured.contains(PanelColumn(column - FileListModel::Kind)));
    const bool showGrid = brief || m_showsThumbnails;
    if (showGrid) {
        m_grid->setMode(brief ? GridGeometry::Mode::Brief : GridGeometry::Mode::Icons);
        m_grid->setColors(m_colors);
        m_grid->show();
        // The table is not hidden beneath the grid, so the grid must lie on top of it.
        m_grid->raise();
        // The grid may have been hidden while the cursor moved, so it is brought to the cursor's
        // row.
        m_grid->scrollToRow(cursorRow());
    } else {
        m_grid->hide();
    }
}

// Scrolling -----------------------------------------------------------------------------------------------------

std::optional<PanelViews::Anchor> PanelViews::scrollAnchor() const
{
    if (rowCount() == 0)
        return std::nullopt;
    const int height = m_table->verticalHeader()->defaultSectionSize();
    const int top = m_table->verticalScrollBar()->value();
    // Counts on rows of equal height. With a height of 20 and the bar at 110, the row is 5 and the
    // offset 10. The lower bound of 1 avoids a division by zero.
    const int row = std::max(0, top / std::max(1, height));
    Anchor anchor;
    anchor.row = row;
    // The parent row has no item, so its anchor carries no name; restoreScroll reads a missing
    // name as that row.
    if (const FileItem *item = m_model->item(row))
        anchor.name = item->name;
    anchor.offset = top - row * height;
    return anchor;
}

void PanelViews::restoreScroll(const Anchor &anchor)
{
    int row = -1;
    // The item is found by name, since rows may have come or gone above it, with its old row as a
    // hint. If the item anchored at row 5 is now at row 8, the bar goes to 8 * 20 + 10 = 170. If
    // it is gone, the scroll position is left alone.
    if (anchor.name)
        row = m_model->rowOfName(*anchor.name, anchor.row);
    else if (m_model->showsParentRow())
        row = 0;
    if (row < 0)
        return;
    const int height = m_table->verticalHeader()->defaultSectionSize();
    const int value = std::max(0, row * height + anchor.offset);
    // Rows that just came may reach past the scroll range the table has laid out so far: it follows them first.
    if (value > m_table->verticalScrollBar()->maximum())
        m_table->doItemsLayout();
    m_table->verticalScrollBar()->setValue(value);
}

void PanelViews::scrollInstantly(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (gridShown()) {
        m_grid->scrollToRow(row);
        return;
    }
    // EnsureVisible scrolls only as far as needed, and not at all when the row is already in view.
    m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

// Labels and colours --------------------------------------------------------------------------------------------

void PanelViews::showFilter(const QString &text)
{
    if (text.isEmpty()) {
        m_filterLabel->clear();
        m_filterLabel->hide();
    } else {
        m_filterLabel->setText(FilePanelTile::tr("Filter: %1").arg(text));
        m_filterLabel->show();
    }
}

void PanelViews::showPath(const QString &directory, const ArchiveLocation *archive, const SearchListing *results)
{
    const QString home = QDir::homePath();
    if (results) {
        m_pathLabel->setFullText(results->title);
        return;
    }
    if (archive) {
        m_pathLabel->setFullText(NativePath::displayText(archive->displayPath(home)));
        return;
    }
    QString text = directory;
    // The slash belongs to the test: with the home "/home/me", "/home/me/x" becomes "~/x" while
    // "/home/me2" stays whole.
    if (text == home)
        text = QStringLiteral("~");
    else if (text.startsWith(home + QLatin1Char('/')))
        text = QStringLiteral("~") + text.mid(home.size());
    // Converted for display only after the comparison with the home folder, which needs the path
    // in its original form.
    text = NativePath::displayText(text);
    const auto &git = m_model->git();
    // The model's git status names the folder it was made for, and the branch is added only when
    // that is the folder shown.
    if (git && git->directory == directory)
        text += QStringLiteral("  \u2387 ") + git->status.branch.value_or(FilePanelTile::tr("detached HEAD"));
    m_pathLabel->setFullText(text);
}

void PanelViews::applyTheme(const std::optional<Theme> &theme)
{
    m_colors = PanelColors::make(theme, QApplication::palette());
    m_delegate->setColors(m_colors);
    m_grid->setColors(m_colors);
    m_table->setAlternatingRowColors(!m_colors.background);
    // Starts from the application's palette each time, so that no colour of an earlier theme is
    // left behind.
    QPalette palette = QApplication::palette();
    if (m_colors.surface) {
        palette.setColor(QPalette::Window, *m_colors.surface);
        m_panel.setAutoFillBackground(true);
    } else {
        m_panel.setAutoFillBackground(false);
    }
    if (m_colors.background)
        palette.setColor(QPalette::Base, *m_colors.background);
    m_panel.setPalette(palette);
    // Called once the panel has its palette, and changes just the text colour of the label's own.
    auto colorLabel = [](QWidget *label, const QColor &color) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    };
    colorLabel(m_pathLabel, m_colors.secondary);
    colorLabel(m_filterLabel, m_colors.accent);
    m_footer->setColors(m_colors.text, m_colors.secondary);
    m_model->bumpRevision();
    m_table->viewport()->update();
    m_grid->viewport()->update();
}

// Thumbnails ----------------------------------------------------------------------------------------------------

int PanelViews::thumbnailSize() const
{
    // In device pixels, so that thumbnails stay sharp on a scaled screen: 80 at a ratio of 1, 120
    // at 1.5 and 160 at 2.
    return int(80 * m_grid->devicePixelRatioF());
}

QImage PanelViews::thumbnail(const FileItem &item) const
{
    return m_updater->thumbnail(item);
}

void PanelViews::requestThumbnails(const QList<const FileItem *> &items)
{
    m_updater->wantThumbnails(items);
}
