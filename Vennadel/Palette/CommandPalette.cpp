/*
 * Shows a search field and a result list as a panel laid over its host widget. Each change of the
 * text asks the source for rows and rebuilds the list, whose items refer back to m_rows by index.
 * The keyboard stays in the field: an event filter there turns arrows, Return and Escape into
 * moving, running and closing. A palette serves for one use, because closing it also schedules its
 * deletion.
 */
#include "CommandPalette.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds an item's index in m_rows. Headings don't have it, which is how they are told from rows.
constexpr int rowRole = Qt::UserRole + 1;

} // namespace

CommandPalette::CommandPalette(QWidget *host, const QString &placeholder, Source source)
    : QFrame(host)
    , m_host(host)
    , m_source(std::move(source))
    , m_field(new QLineEdit(this))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("commandPalette"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_field->setPlaceholderText(placeholder);
    m_field->setClearButtonEnabled(true);
    layout->addWidget(m_field);
    m_list->setColumnCount(3);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Keeps the focus in the field when the list is clicked, so typing goes on and the key filter
    // still sees the arrows.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    auto *hint = new QLabel(tr("↑↓ choose   ↩ run   esc close"), this);
    hint->setObjectName(QStringLiteral("paletteHint"));
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(hint);
    m_field->installEventFilter(this);
    // The panel is not in the host's layout, so it has to watch for the host's resizing itself.
    host->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &CommandPalette::refill);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { runCurrent(); });
    connect(m_list, &QTreeWidget::itemClicked, this, [this] { runCurrent(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Closes when the focus goes to a widget outside the palette. There is no new widget when
        // the whole application loses the focus, and then the palette stays open.
        if (now && now != this && !isAncestorOf(now))
            close();
    });
}

void CommandPalette::open()
{
    // Has to be read before the field takes the focus below, since close() gives the focus back to
    // this widget.
    m_previousFocus = QApplication::focusWidget();
    refill();
    place();
    show();
    raise();
    m_field->setFocus(Qt::OtherFocusReason);
}

void CommandPalette::place()
{
    // A host 600 wide gives a panel of 560 at x = 20; one 1000 wide gives 640 at x = 180.
    const int width = std::min(640, std::max(320, m_host->width() - 40));
    const int height = std::min(440, std::max(160, m_host->height() - 60));
    setGeometry((m_host->width() - width) / 2, 24, width, height);
}

void CommandPalette::refill()
{
    m_rows = m_source(m_field->text());
    // The source may return dropped rows again on each query, so they are filtered out every time.
    if (!m_dropped.isEmpty())
        m_rows.removeIf([this](const PaletteItem &row) { return m_dropped.contains(row.key); });
    m_list->clear();
    QString section;
    QTreeWidgetItem *first = nullptr;
    const QColor dim = palette().color(QPalette::Disabled, QPalette::Text);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const PaletteItem &row = m_rows[i];
        // A heading is added wherever the section changes, so the source has to deliver the rows
        // of a section together or its heading appears twice.
        if (row.section != section || i == 0) {
            section = row.section;
            if (!section.isEmpty()) {
                auto *heading = new QTreeWidgetItem(m_list, {section});
                heading->setFlags(Qt::NoItemFlags);
                QFont font = heading->font(0);
                font.setBold(true);
                heading->setFont(0, font);
            }
        }
        auto *item = new QTreeWidgetItem(m_list, {row.title, row.detail, row.keys});
        // The index holds until the next refill, which replaces the rows and the items together.
        item->setData(0, rowRole, qlonglong(i));
        item->setForeground(1, dim);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (!row.enabled) {
            for (int column = 0; column < 3; ++column)
                item->setForeground(column, dim);
            item->setToolTip(0, tr("Not available here"));
        }
        if (!first)
            first = item;
    }
    m_list->setCurrentItem(first);
}

void CommandPalette::drop(const QSet<QString> &keys)
{
    const qsizetype before = m_dropped.size();
    m_dropped.unite(keys);
    // A refill puts the selection back on the first row, so it is skipped when no new key came in.
    if (m_dropped.size() != before)
        refill();
}

void CommandPalette::moveCurrent(int step)
{
    QTreeWidgetItem *item = m_list->currentItem();
    for (;;) {
        // Without a current item the search starts at the top. Headings are stepped over, and
        // running off either end returns with the selection unchanged: Up on the first row stays
        // there.
        item = item ? (step > 0 ? m_list->itemBelow(item) : m_list->itemAbove(item)) : m_list->topLevelItem(0);
        if (!item)
            return;
        if (item->data(0, rowRole).isValid()) {
            m_list->setCurrentItem(item);
            return;
        }
    }
}

bool CommandPalette::runCurrent()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !item->data(0, rowRole).isValid())
        return false;
    // A copy, so the callbacks below don't depend on m_rows staying as it is.
    const PaletteItem row = m_rows.value(item->data(0, rowRole).toLongLong());
    if (!row.enabled || !row.run) {
        QApplication::beep();
        return false;
    }
    QPointer<CommandPalette> self = this;
    // Closing first gives the focus back before the command runs, so a command that looks at the
    // focused widget finds the earlier one. Deletion is only scheduled, so onUsed can still be
    // read.
    close();
    if (onUsed)
        onUsed(row);
    row.run();
    return true;
}

void CommandPalette::close()
{
    // Several triggers lead here; once the palette is hidden, further calls do nothing.
    if (!isVisible())
        return;
    // Asked before hide(), which takes the focus from the field. If the user has already moved it
    // elsewhere, it is not pulled back.
    const bool hadKeyboard = m_field->hasFocus();
    hide();
    deleteLater();
    if (hadKeyboard && m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
}

bool CommandPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Resize)
            place();
        // The host still has to handle its own events, so none is held back.
        return false;
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
            moveCurrent(1);
            // Handled keys are swallowed here; the others go on to the field as typing.
            return true;
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            runCurrent();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
