#pragma once

#include "Files/FileItem.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

struct ArchiveLocation;
class FilePanelTile;
class PanelViews;
class SelectionMask;

// The marks and the selection of a file panel. Marks are item paths apart from the cursor, kept across listings
// while their items are listed: toggled, in Shift runs and by clicks, all or inverted, by mask or by extension.
// The chosen items are the marked ones, else the cursor's; their total size is summed for the footer. Folders
// are measured on request.
class MarkSet
{
public:
    MarkSet(FilePanelTile &panel, PanelViews &views, QPointer<QObject> reply);

    // The rows a Shift-marking step treats, moving the cursor from `cursor` to `target`: moving down, the cursor
    // row and the rows passed over (the target too when `including`); moving up, the same from the other side; a
    // step that stays treats its one row. Gives the first and last row, inclusive.
    static std::pair<int, int> shiftRange(int cursor, int target, bool including);
    // The page of the table's cursor jumps: the whole rows shown less one, at least one.
    static int tablePage(int visibleHeight, int rowHeight);

    const QSet<QString> &marked() const;
    // The marked items in listing order, else the item under the cursor (never the parent row).
    FileItems selectedItems() const;
    // Replaces the marks, redrawing the grid and the footer when they changed.
    void store(QSet<QString> marks);

    // Where the cursor jumps; with `extending` it marks on the way as a Shift run does.
    enum class Jump { First, Last, PageUp, PageDown };
    void moveCursor(Jump jump, bool extending);
    // A Shift step of the cursor to `target`: the run marks (or, begun on a marked item, unmarks) what it passes.
    void moveMarking(int target, bool including);
    // Ends a Shift run: the next one takes its direction from its first item again.
    void endShiftRun() { m_markingWithShift.reset(); }
    // Flips the cursor item's mark (measuring a folder first with `measuring`) and moves down.
    void toggleMarkAndMoveDown(bool measuring);
    // A press with Shift (marks from the cursor to `row`) or Ctrl (`toggling`: flips the row's mark).
    void click(int row, bool toggling);
    // Marks every shown item (`filtered`: only those that pass the filter are shown).
    void markAll(bool filtered);
    void invert();
    void selectSameExtension(bool selecting);
    void showMaskSelection(bool selecting);

    // The listing changed; `sameItems` when only its order did, so that its marks need no check.
    void listingChanged(bool sameItems);
    // Drops the marks of items no longer listed (in the background for a long listing), once per listing.
    void keepListed();
    // The size of the marked items (measured folders included); for a long listing it is summed in the
    // background and none until then.
    std::optional<qint64> total();

    // Measures a folder's size in the background, through the views' ColumnUpdater (inside an archive, from its
    // entries).
    void measure(const FileItem &item, const ArchiveLocation *archive);
    // Stops the measuring and forgets the sizes measured.
    void stopMeasuring();

private:
    QList<const FileItem *> maskCandidates() const;
    int showMarks(const std::optional<SelectionMask> &mask, bool selecting, const QSet<QString> &from);
    void reportMaskSelection(int count, bool selecting);

    // The footer's summary of the marks, kept while marks, listing and sizes stay the same.
    struct Summary
    {
        quint64 revision = 0;
        quint64 version = 0;
        qsizetype sizes = -1;
        std::optional<qint64> total;
        bool sameKey(const Summary &other) const
        {
            return revision == other.revision && version == other.version && sizes == other.sizes;
        }
    };

    FilePanelTile &m_panel;
    PanelViews &m_views;
    QPointer<QObject> m_reply;
    quint64 m_listingVersion = 0;
    quint64 m_checkedVersion = 0;
    Summary m_summary;
    std::optional<bool> m_markingWithShift;
};
