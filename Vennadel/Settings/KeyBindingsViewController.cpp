/*
 * Lets the user search the key bindings and edit those of the selected command. Edits leave
 * through send() as a callback; the table changes only when update() brings a new configuration.
 * Recording is a mode held in m_recording: startRecording() installs this object as an event
 * filter on the application, eventFilter() takes the next key, and stopRecording() ends the mode.
 * Since every model reset clears the selection, update() and filter() remember the selected name
 * and select it again. The status line and buttons are derived from the selection, the table and
 * the recording state.
 */
#include "KeyBindingsViewController.h"

#include "KeyBindingsModel.h"

#include "Support/KeyEventBridge.h"
#include "Support/Localization.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

KeyBindingsViewController::KeyBindingsViewController(const VennadelConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_model(new KeyBindingsModel(this))
    , m_search(new QLineEdit)
    , m_conflictsBox(new QCheckBox(tr("Only Conflicts")))
    , m_table(new QTableView)
    , m_status(new QLabel)
    , m_recordButton(new QPushButton(tr("Record Key…")))
    , m_addButton(new QPushButton(tr("Add Key…")))
    , m_clearButton(new QPushButton(tr("Unbind")))
    , m_defaultButton(new QPushButton(tr("Use Default")))
{
    setWindowTitle(tr("Keys"));
    m_search->setPlaceholderText(tr("Search commands and keys"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Search commands and keys"));
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(m_search, 1);
    top->addWidget(m_conflictsBox);

    // The view gets its selection model for m_model here, so the connections to selectionModel()
    // further down must come later.
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_table->setWordWrap(false);
    m_table->setAccessibleName(tr("Keys"));
    m_table->horizontalHeader()->setStretchLastSection(true);
    // One width per model column; a new column needs an entry here, because the loop runs to
    // ColumnCount.
    const int widths[] = { 240, 170, 80, 260 };
    for (int column = 0; column < KeyBindingsModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);

    QFont small = m_status->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_status->setFont(small);
    m_status->setMinimumWidth(0);
    // The text's width is ignored, so a long recording prompt cannot force the pane wider.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_recordButton->setToolTip(tr("The next key pressed becomes the command's only key."));
    m_addButton->setToolTip(tr("The next key pressed is added to the command's keys."));
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(m_status, 1);
    for (QPushButton *button : { m_recordButton, m_addButton, m_clearButton, m_defaultButton }) {
        // In a dialog, an auto-default button could be pressed by Return, which this pane uses for
        // recording.
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    connect(m_search, &QLineEdit::textChanged, this, &KeyBindingsViewController::filter);
    connect(m_conflictsBox, &QCheckBox::toggled, this, &KeyBindingsViewController::filter);
    connect(m_table, &QTableView::doubleClicked, this, [this] { recordKey(); });
    connect(m_recordButton, &QPushButton::clicked, this, [this] { recordKey(); });
    connect(m_addButton, &QPushButton::clicked, this, [this] { addKey(); });
    connect(m_clearButton, &QPushButton::clicked, this, &KeyBindingsViewController::unbindCommand);
    connect(m_defaultButton, &QPushButton::clicked, this, &KeyBindingsViewController::useDefault);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KeyBindingsViewController::updateButtons);
    // The row the keyboard moved to is the selected one, also the first that an arrow key lands on.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &row) {
        if (row.isValid() && !m_table->selectionModel()->isRowSelected(row.row(), {}))
            m_table->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    // Return on a row records its key, as a double click does.
    m_table->installEventFilter(this);
    // Runs last, since it needs the finished table and status line to fill the rows and set the
    // buttons.
    update(config);
}

KeyBindingsViewController::~KeyBindingsViewController()
{
    // During a recording this object filters the events of the whole application, not just those
    // of its own children.
    if (m_recording)
        qApp->removeEventFilter(this);
}

void KeyBindingsViewController::update(const VennadelConfig &config)
{
    m_config = config;
    // Has to be read before setTable(), whose reset clears the selection. The name is used because
    // row numbers may differ in the new table.
    const std::optional<QString> selected = selectedName();
    m_model->setTable(KeyBindingTable(config));
    if (selected)
        select(*selected);
    showStatus();
    // Called explicitly, because a model reset clears the selection without emitting
    // selectionChanged.
    updateButtons();
}

void KeyBindingsViewController::filter()
{
    const std::optional<QString> selected = selectedName();
    m_model->setFilter(m_search->text(), m_conflictsBox->isChecked());
    // If the filter now hides the command, select() finds no row, nothing stays selected and the
    // buttons are disabled.
    if (selected)
        select(*selected);
    showStatus();
    updateButtons();
}

void KeyBindingsViewController::select(const QString &name)
{
    const int row = m_model->shownIndex(name);
    if (row < 0)
        return;
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(m_model->index(row, 0));
}

void KeyBindingsViewController::showStatus()
{
    // The recording prompt stays in place when a filter change or update() arrives meanwhile.
    // Callers ending a recording must therefore call stopRecording() before this.
    if (m_recording)
        return;
    const qsizetype shared = m_model->table().conflicts().size();
    m_status->setText(shared > 0 ? tr("%1 commands share keys, shown in red.").arg(Localization::locale().toString(shared))
                                 : tr("No key is used twice."));
    m_status->setStyleSheet({});
}

std::optional<QString> KeyBindingsViewController::selectedName() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    if (const KeyBindingTable::Row *row = m_model->shownRow(rows.first().row()))
        return row->name;
    return std::nullopt;
}

// All four buttons need a selected row and no recording in progress; the default button also needs
// keys that differ from the defaults.
void KeyBindingsViewController::updateButtons()
{
    const std::optional<QString> name = selectedName();
    const KeyBindingTable::Row *row = name ? m_model->table().row(*name) : nullptr;
    const bool idle = !m_recording;
    m_recordButton->setEnabled(row && idle);
    m_addButton->setEnabled(row && idle);
    m_clearButton->setEnabled(row && idle);
    m_defaultButton->setEnabled(row && idle && row->isChanged());
}

void KeyBindingsViewController::startRecording(bool replacing)
{
    const std::optional<QString> name = selectedName();
    if (!name)
        return;
    // The name is stored rather than the row, so the recording survives a model reset or a changed
    // selection. It is set before updateButtons(), which reads it to disable the buttons.
    m_recording = Recording{ *name, replacing };
    m_status->setText(tr("Press the keys for “%1”… Click anywhere to cancel.").arg(KeyBindingTable::title(*name)));
    m_status->setStyleSheet(QStringLiteral("color: palette(link);"));
    updateButtons();
    // Installed on the application because keys go to whichever widget has the focus, not
    // necessarily to this pane.
    qApp->installEventFilter(this);
}

void KeyBindingsViewController::stopRecording()
{
    if (!m_recording)
        return;
    // This removes only the application-wide filter; the one on m_table is separate and keeps
    // handling Return.
    qApp->removeEventFilter(this);
    m_recording.reset();
    m_status->setStyleSheet({});
    updateButtons();
}

// Serves two installations: when idle it turns a plain Return on the table into a recording, and
// while recording it sees the events of the whole application. Returning true stops an event;
// returning false lets it reach its widget.
bool KeyBindingsViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_recording) {
        if (watched == m_table && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                recordKey();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    // Events for other windows, and for objects that are not widgets, pass through untouched.
    if (!widget || widget->window() != window())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept(); // no shortcut takes the key being recorded
        return true;
    case QEvent::MouseButtonPress:
        stopRecording();
        showStatus();
        return false; // the click does its ordinary work
    case QEvent::KeyPress: {
        const std::optional<KeyStroke> stroke = KeyEventBridge::keyStroke(*static_cast<QKeyEvent *>(event));
        if (!stroke)
            return true; // a bare modifier: go on recording
        // Copied first, because stopRecording() resets m_recording. The recording also ends before
        // send(), so the callback finds the pane idle and may call update() at once.
        const Recording recording = *m_recording;
        stopRecording();
        showStatus();
        // Looked up in the whole table, so a command that the filter has hidden since still gets
        // its key; one that is gone from the table is skipped.
        if (const KeyBindingTable::Row *row = m_model->table().row(recording.name))
            send(row->name, KeyBindingTable::recorded(*row, stroke->bindingName(), recording.replacing));
        return true;
    }
    // Releases are taken too, such as that of the Return press that began the recording.
    case QEvent::KeyRelease:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void KeyBindingsViewController::hideEvent(QHideEvent *event)
{
    // A hidden pane must not go on taking keys from its window, so leaving it cancels the
    // recording.
    stopRecording();
    showStatus();
    QWidget::hideEvent(event);
}

void KeyBindingsViewController::unbindCommand()
{
    // An empty list means no keys at all, unlike the nullopt that useDefault() sends.
    if (const std::optional<QString> name = selectedName())
        send(*name, QStringList{});
}

void KeyBindingsViewController::useDefault()
{
    if (const std::optional<QString> name = selectedName())
        send(*name, std::nullopt);
}

// Passes on a single change and alters nothing here. Without a callback the edit is dropped.
void KeyBindingsViewController::send(const QString &name, const std::optional<QStringList> &keys)
{
    if (onBindingsChange)
        onBindingsChange({ { name, keys } });
}
