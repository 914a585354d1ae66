/*
 * Shows the places by section and lets the user choose, add, remove or disconnect one. m_places
 * holds the full list, while refill() derives the filtered items and m_rows from it, with one
 * entry per list row and none for a header. Changes to favourites go through the store saver and
 * come back through favoritesChanged(), which loads the places again and refills. Mounts and
 * bookmarks that change meanwhile take a similar path but keep the selection.
 */
#include "GoToPopover.h"

#include "MountedVolumes.h"
#include "PlacesProvider.h"
#include "PopoverRowDelegate.h"

#include "Base/NativePath.h"
#include "Config/Storage.h"
#include "Config/StoreSaver.h"
#include "Config/SupportFiles.h"
#include "Files/FileFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

GoToPopover::GoToPopover(const PlaceList &places, const QString &currentFolder, QWidget *parent)
    : ListPopover(width, parent)
    , m_places(places)
    , m_currentFolder(currentFolder)
{
    setAccessibleName(tr("Go to"));
    field()->setPlaceholderText(tr("Go to"));
    field()->setAccessibleName(tr("Filter places"));
    list()->setAccessibleName(tr("Places"));
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layoutBox()->addSpacing(4);
    layoutBox()->addWidget(separator);
    m_add = new QToolButton(this);
    m_add->setAutoRaise(true);
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setIcon(QIcon::fromTheme("list-add"));
    // The root has no text after its last slash, so it is named directly.
    const QString name = currentFolder == "/"
        ? QStringLiteral("/")
        : NativePath::displayText(currentFolder.mid(currentFolder.lastIndexOf('/') + 1));
    const QString title = tr("Add “%1” to Favorites").arg(name);
    // The title is cut in the middle to 320 - 48 = 272 pixels; the tooltip and the accessible name
    // carry it in full.
    m_add->setText(m_add->fontMetrics().elidedText(title, Qt::ElideMiddle, width - 24 - 24));
    m_add->setToolTip(title);
    m_add->setAccessibleName(title);
    // A click on the button leaves the keyboard focus in the filter field.
    m_add->setFocusPolicy(Qt::NoFocus);
    QFont small = m_add->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_add->setFont(small);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 6, 12, 2);
    buttonRow->addWidget(m_add);
    buttonRow->addStretch(1);
    layoutBox()->addLayout(buttonRow);
    connect(m_add, &QToolButton::clicked, this, &GoToPopover::addCurrentFolder);
    // A volume mounted or a bookmark added while the popover is shown appears in it.
    const auto follow = [this] {
        // The callback is set after construction; until then a change has nothing to load from.
        if (!reload)
            return;
        const int row = selectedRow();
        // Copied before refill() clears m_rows. The row number is no use afterwards, since a new
        // volume can shift it, so the place is found again by URL and kind; if it is gone, the
        // selection made by refill() stays.
        const std::optional<Place> selected = row >= 0 && row < m_rows.size() ? m_rows.at(row) : std::nullopt;
        m_places = reload();
        refill();
        for (qsizetype i = 0; selected && i < m_rows.size(); ++i)
            if (m_rows.at(i) && m_rows.at(i)->url == selected->url && m_rows.at(i)->kind == selected->kind)
                selectRow(int(i));
    };
    connect(MountedVolumes::instance(), &MountedVolumes::changed, this, follow);
    connect(PlacesProvider::instance(), &PlacesProvider::changed, this, follow);
    list()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const int row = list()->row(list()->itemAt(at));
        // Empty space gives row -1 and a header has no place; neither gets a menu.
        if (row < 0 || row >= m_rows.size() || !m_rows.at(row))
            return;
        // A copy, because the menu runs its own event loop, in which a mount or bookmark change
        // can refill m_rows.
        const Place place = *m_rows.at(row);
        QMenu menu(this);
        if (place.kind == Place::Kind::OwnFavorite)
            menu.addAction(tr("Remove from Favorites"), this, [this, place] { removeFavorite(place); });
        if (place.kind == Place::Kind::MountedConnection && onDisconnect)
            menu.addAction(tr("Disconnect"), this, [this, place] {
                // The callback is copied so that the call after dismiss() does not read the
                // member.
                const auto disconnect = onDisconnect;
                dismiss();
                disconnect(place);
            });
        if (!menu.isEmpty())
            menu.exec(list()->viewport()->mapToGlobal(at));
    });
    refill();
}

void GoToPopover::rebuild()
{
    refill();
}

void GoToPopover::refill()
{
    const QString query = field()->text();
    const PlaceList shown = m_places.filtered(query);
    QListWidget *view = list();
    view->clear();
    // Cleared and filled in step with the view: a section of two places gives an empty entry at 0
    // and the places at 1 and 2. Selection, activation and the context menu index it by list row.
    m_rows.clear();
    for (const PlaceSection &section : shown.sections) {
        auto *header = new QListWidgetItem(section.title, view);
        header->setData(PopoverRowDelegate::HeaderRole, true);
        header->setFlags(Qt::NoItemFlags);
        header->setSizeHint(QSize(width, PopoverRowDelegate::headerHeight(font())));
        m_rows.append(std::nullopt);
        for (const Place &place : section.places) {
            auto *item = new QListWidgetItem(PlacesProvider::icon(place), place.name, view);
            item->setData(PopoverRowDelegate::DetailRole, place.detail.value_or(QString()));
            item->setData(PopoverRowDelegate::ShortcutRole, place.shortcut.value_or(QString()));
            // The matched part of the name is passed on as start and length; without a match in
            // the name the roles stay unset.
            if (const std::optional<FileFilter::Range> match = FileFilter::match(query, place.name)) {
                item->setData(PopoverRowDelegate::MatchStartRole, int(match->start));
                item->setData(PopoverRowDelegate::MatchLengthRole, int(match->length));
            }
            item->setData(Qt::AccessibleTextRole, place.name);
            item->setSizeHint(QSize(width, PopoverRowDelegate::rowHeight(font())));
            m_rows.append(place);
        }
    }
    selectRow(nextSelectable(-1, 1));
    fitHeight(PopoverRowDelegate::rowHeight(font()));
}

void GoToPopover::activate(int row)
{
    if (row >= 0 && row < m_rows.size() && m_rows.at(row))
        choose(*m_rows.at(row));
}

bool GoToPopover::takeShortcut(const PopoverList::Shortcut &shortcut)
{
    // In a filter with text a plain key is typed, not taken as a shortcut.
    if (shortcut.plain && !field()->text().isEmpty())
        return false;
    // Looked up in the full list, not in the filtered rows, so a shortcut with a modifier also
    // reaches a place that the filter hides.
    const std::optional<Place> place = m_places.place(shortcut.text);
    if (!place)
        return false;
    choose(*place);
    return true;
}

bool GoToPopover::handleKey(QKeyEvent *event)
{
    // The keypad flag is dropped so that it does not spoil the exact comparison with Ctrl.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Only with an empty filter; otherwise the key is left to the field, where it edits the text.
    // It counts as handled even when no place is selected.
    if (event->key() == Qt::Key_Backspace && mods == Qt::ControlModifier && field()->text().isEmpty()) {
        const int row = selectedRow();
        if (row >= 0 && row < m_rows.size() && m_rows.at(row))
            removeFavorite(*m_rows.at(row));
        return true;
    }
    return false;
}

void GoToPopover::choose(const Place &place)
{
    // Same order as for the context menu: copy the callback, close, then call.
    const auto chosen = onChoose;
    dismiss();
    if (chosen)
        chosen(place);
}

void GoToPopover::addCurrentFolder()
{
    const QString folder = m_currentFolder;
    // The change runs off the main thread, so it captures the folder by value and touches no
    // member. The completion ignores the result and loads the list again after a failure too.
    StoreSaver::of(SupportFiles::favoritesPath())
        .change([folder] { return Storage::addFavorite(folder); }, this,
                [this](const Result<void> &) { favoritesChanged(); });
}

void GoToPopover::favoritesChanged()
{
    // Invalidated before the reload, so that places loaded through the provider are not those from
    // before the change. Without a reload callback the old list is shown again.
    PlacesProvider::instance()->invalidate();
    if (reload)
        m_places = reload();
    refill();
}

void GoToPopover::removeFavorite(const Place &place)
{
    const std::optional<QString> folder = place.folder();
    // Bookmarks, volumes and other kinds are not ours to remove, and without a folder there is no
    // key to remove by.
    if (place.kind != Place::Kind::OwnFavorite || !folder) {
        QApplication::beep();
        return;
    }
    StoreSaver::of(SupportFiles::favoritesPath())
        .change([folder = *folder] { return Storage::removeFavorite(folder); }, this,
                [this](const Result<void> &) { favoritesChanged(); });
}
