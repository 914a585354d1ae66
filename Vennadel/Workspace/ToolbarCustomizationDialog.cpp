/*
 * Lets the user put together a toolbar from a list of allowed items, with the available ones on
 * one side and the chosen ones on the other. The list widgets themselves hold the state: each
 * entry carries its identifier, and items() reads the result from the chosen list. Opening,
 * removing and resetting go through fill(), which rebuilds both lists, while adding and moving
 * edit them in place. Nothing is stored here, so the caller reads items() once the dialog is
 * accepted.
 */
#include "ToolbarCustomizationDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ToolbarCustomizationDialog::ToolbarCustomizationDialog(const QList<Item> &allowed, const QStringList &chosen,
                                                       const QStringList &defaults, QWidget *parent)
    : QDialog(parent)
    , m_allowed(allowed)
    , m_defaults(defaults)
{
    setWindowTitle(tr("Customize Toolbar"));
    setWindowModality(Qt::WindowModal);

    m_available = new QListWidget(this);
    m_available->setAccessibleName(tr("Available items"));
    m_chosen = new QListWidget(this);
    m_chosen->setAccessibleName(tr("Toolbar items"));
    for (QListWidget *list : {m_available, m_chosen}) {
        list->setIconSize(QSize(18, 18));
        list->setMinimumSize(220, 320);
    }

    m_add = new QPushButton(tr("Add"), this);
    m_remove = new QPushButton(tr("Remove"), this);
    m_up = new QPushButton(tr("Move Up"), this);
    m_down = new QPushButton(tr("Move Down"), this);
    auto *reset = new QPushButton(tr("Reset to Defaults"), this);
    // Push buttons in a dialog are auto-default otherwise, and Return could then press one of
    // these.
    for (QPushButton *button : {m_add, m_remove, m_up, m_down, reset})
        button->setAutoDefault(false);

    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(m_add);
    middle->addWidget(m_remove);
    middle->addSpacing(12);
    middle->addWidget(m_up);
    middle->addWidget(m_down);
    middle->addStretch(1);

    auto *grid = new QGridLayout;
    auto *availableLabel = new QLabel(tr("Available items:"), this);
    availableLabel->setBuddy(m_available);
    auto *chosenLabel = new QLabel(tr("Toolbar items:"), this);
    chosenLabel->setBuddy(m_chosen);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(chosenLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_chosen, 1, 2);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The reset role neither accepts nor rejects, so the dialog stays open and the click is
    // handled by its own connection below.
    box->addButton(reset, QDialogButtonBox::ResetRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(box);

    connect(m_add, &QPushButton::clicked, this, &ToolbarCustomizationDialog::addCurrent);
    connect(m_remove, &QPushButton::clicked, this, &ToolbarCustomizationDialog::removeCurrent);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomizationDialog::resetToDefaults);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizationDialog::addCurrent);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizationDialog::removeCurrent);
    // The filter sees key presses before the lists do.
    m_available->installEventFilter(this);
    m_chosen->installEventFilter(this);
    connect(m_available, &QListWidget::currentRowChanged, this, &ToolbarCustomizationDialog::updateButtons);
    connect(m_chosen, &QListWidget::currentRowChanged, this, &ToolbarCustomizationDialog::updateButtons);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Comes last because fill() uses both lists and ends in updateButtons(), which needs the four
    // buttons.
    fill(chosen);
}

const ToolbarCustomizationDialog::Item *ToolbarCustomizationDialog::find(const QString &identifier) const
{
    // The result points into m_allowed and is not owned by the caller. Null means the identifier
    // is not allowed.
    for (const Item &item : m_allowed)
        if (item.identifier == identifier)
            return &item;
    return nullptr;
}

QListWidgetItem *ToolbarCustomizationDialog::makeItem(const Item &item) const
{
    // Items without an icon keep their titles in line with the others.
    static const QIcon blank = [] {
        // Built once, on the first call, at the same 18 by 18 size as the icons of the lists.
        QPixmap pixmap(18, 18);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    auto *entry = new QListWidgetItem(item.icon.isNull() ? blank : item.icon, item.title);
    // The identifier travels with the entry, so titles may be translated or alike without
    // affecting the result. The entry belongs to the caller until it is put in a list.
    entry->setData(Qt::UserRole, item.identifier);
    return entry;
}

void ToolbarCustomizationDialog::fill(const QStringList &chosen)
{
    m_available->clear();
    m_chosen->clear();
    // Unknown identifiers are dropped, while order and repeats are kept. With A, B and a
    // repeatable S allowed, a choice of B, S, S, X shows B, S, S here and leaves A and S
    // available.
    for (const QString &identifier : chosen)
        if (const Item *item = find(identifier))
            m_chosen->addItem(makeItem(*item));
    // Read back from the list rather than taken from `chosen`, so it holds only what was really
    // added.
    const QStringList now = items();
    for (const Item &item : m_allowed)
        if (item.repeatable || !now.contains(item.identifier))
            m_available->addItem(makeItem(item));
    updateButtons();
}

QStringList ToolbarCustomizationDialog::items() const
{
    QStringList result;
    for (int row = 0; row < m_chosen->count(); ++row)
        result.append(m_chosen->item(row)->data(Qt::UserRole).toString());
    return result;
}

void ToolbarCustomizationDialog::addCurrent()
{
    QListWidgetItem *current = m_available->currentItem();
    if (!current)
        return;
    const Item *item = find(current->data(Qt::UserRole).toString());
    if (!item)
        return;
    // The new item goes right after the current one, or to the end when none is current: with row
    // 1 current it lands at row 2. It then becomes current itself, so several items added in a row
    // keep their order.
    const int at = m_chosen->currentRow() < 0 ? m_chosen->count() : m_chosen->currentRow() + 1;
    m_chosen->insertItem(at, makeItem(*item));
    m_chosen->setCurrentRow(at);
    // A repeatable item stays available for another use. takeItem() gives up ownership, so the
    // entry has to be deleted here.
    if (!item->repeatable)
        delete m_available->takeItem(m_available->row(current));
    updateButtons();
}

void ToolbarCustomizationDialog::removeCurrent()
{
    const int row = m_chosen->currentRow();
    if (row < 0)
        return;
    delete m_chosen->takeItem(row);
    // Rebuilding puts the removed item back among the available ones at its place in the allowed
    // order. items() returns a copy, so clearing the lists does not disturb it.
    fill(items());
    // The rebuild loses the current row, so it is set again. Removing row 4 of five items leaves
    // four and selects row 3; removing the last item gives -1, which means none.
    m_chosen->setCurrentRow(std::min(row, m_chosen->count() - 1));
}

void ToolbarCustomizationDialog::moveCurrent(int by)
{
    const int row = m_chosen->currentRow();
    const int to = row + by;
    // Moves past either end are ignored: in a list of three, row 2 moved by 1 would be row 3.
    if (row < 0 || to < 0 || to >= m_chosen->count())
        return;
    QListWidgetItem *item = m_chosen->takeItem(row);
    // `to` still fits after the item is taken out: moving the first of A, B, C down leaves B, C,
    // and inserting at 1 gives B, A, C.
    m_chosen->insertItem(to, item);
    m_chosen->setCurrentRow(to);
}

void ToolbarCustomizationDialog::resetToDefaults()
{
    // Defaults pass through the same filter as any choice, so one that is not allowed is left out.
    fill(m_defaults);
}

void ToolbarCustomizationDialog::updateButtons()
{
    const int row = m_chosen->currentRow();
    m_add->setEnabled(m_available->currentItem() != nullptr);
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // The first test matters when no row is current: -1 is below count - 1 as soon as the list has
    // an item. With a single item at row 0 neither move button is enabled.
    m_down->setEnabled(row >= 0 && row < m_chosen->count() - 1);
}

bool ToolbarCustomizationDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return in a list adds or removes its item; it does not also close the dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Enter is the key on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_available)
                addCurrent();
            else if (watched == m_chosen)
                removeCurrent();
            // The key is consumed even when the list has no current item, so it never reaches the
            // dialog's default button from there.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
