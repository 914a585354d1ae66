/*
 * Shows the saved servers beside a form for the selected one, and mounts or unmounts them. m_list
 * is the model: an edit changes it, goes to the ConnectionsStore and is then drawn, and the
 * table's row numbers are indexes into it. Mount folders and errors are kept apart, under the
 * connection's id, so they stay with a server when rows move. Adding and importing wait until
 * loaded() has run. One mount or unmount runs at a time, guarded by m_busy, and results that
 * arrive after the window is gone are dropped.
 */
#include "ConnectionsWindow.h"

#include "ConnectionsStore.h"

#include "Base/Background.h"
#include "Layout/SharedFileList.h"
#include "Navigation/ConnectionMounter.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/PasswordPrompt.h"
#include "Navigation/SftpMount.h"
#include "Support/Toast.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// With Qt's default text format a server named “<b>nas</b>” would show as a bold “nas”; here its
// tags stay visible.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Names and messages come from servers and users: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Normal gives an empty style sheet, which takes away the colour of an earlier warning when
// showDetails() reuses its label.
QString toneStyle(ConnectionForm::Tone tone)
{
    switch (tone) {
    case ConnectionForm::Tone::Warning: return QStringLiteral("color: #c86400;");
    case ConnectionForm::Tone::Error: return QStringLiteral("color: #c81e1e;");
    case ConnectionForm::Tone::Normal: break;
    }
    return QString();
}

} // namespace

ConnectionsWindow::ConnectionsWindow(std::function<void(const QString &)> open, const QString &path, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_open(std::move(open))
    , m_store(new ConnectionsStore(path, this))
    , m_gtkBookmarks(SharedFileList::directory())
    , m_kdePlaces(SharedFileList::kdePlacesFile())
{
    setObjectName(QStringLiteral("connectionsWindow"));
    setWindowTitle(tr("Connections"));
    setMinimumSize(680, 380);
    resize(780, 430);
    buildViews();
    // The views are drawn once with an empty list, so the window can appear before the file has
    // been read. showSelected() keeps the add and import buttons disabled until loaded() runs.
    rebuildRows();
    showSelected();
    QPointer<ConnectionsWindow> self(this);
    m_store->load([self](const ConnectionsStore::Loaded &loaded) {
        if (self)
            self->loaded(loaded.list, loaded.problem, loaded.sshfsFound);
    });
    // Mounts can also change without this window's buttons; this keeps the dots and the form in
    // step with them.
    connect(MountedVolumes::instance(), &MountedVolumes::changed, this, &ConnectionsWindow::refreshMounts);
}

ConnectionsWindow::~ConnectionsWindow() = default;

// Stays true from the first of several overlapping saves until the outcome of the last has come
// back.
bool ConnectionsWindow::isSaving() const
{
    return m_store->isWriting();
}

// importBookmarks() copies both paths when it starts, so a call here affects only later imports.
void ConnectionsWindow::setBookmarkFilesForTesting(const QString &gtkFolder, const QString &kdePlaces)
{
    m_gtkBookmarks = gtkFolder;
    m_kdePlaces = kdePlaces;
}

// Runs once, before rebuildRows() and showSelected(), which use the widgets without checking that
// they exist. The signals are connected at the end, when all the widgets they reach have been
// made.
void ConnectionsWindow::buildViews()
{
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *pane = new QWidget(this);
    pane->setFixedWidth(250);
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 8, 0, 10);
    m_table = new QListWidget(pane);
    m_table->setObjectName(QStringLiteral("connectionList"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setToolTip(tr("The saved servers (Ctrl+1)"));
    paneLayout->addWidget(m_table, 1);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(10, 6, 10, 0);
    bar->setSpacing(0);
    m_addButton = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), QString(), pane);
    m_addButton->setObjectName(QStringLiteral("addConnection"));
    m_addButton->setAccessibleName(tr("New Connection"));
    m_addButton->setToolTip(tr("New Connection (Ctrl+N)"));
    m_addButton->setFixedWidth(26);
    // An icon theme without this icon would leave the button blank, so a sign is shown as text.
    if (m_addButton->icon().isNull())
        m_addButton->setText(QStringLiteral("+"));
    m_removeButton = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), QString(), pane);
    m_removeButton->setObjectName(QStringLiteral("removeConnection"));
    m_removeButton->setAccessibleName(tr("Remove the Connection"));
    m_removeButton->setToolTip(tr("Remove the Connection (Delete in the list)"));
    m_removeButton->setFixedWidth(26);
    if (m_removeButton->icon().isNull())
        m_removeButton->setText(QStringLiteral("−"));
    m_importButton = new QPushButton(tr("Import Bookmarks"), pane);
    m_importButton->setObjectName(QStringLiteral("importBookmarks"));
    m_importButton->setToolTip(tr("Adds the servers of the desktop's bookmarks (GTK and KDE) (Ctrl+I)."));
    // In a dialog an auto-default button takes over Enter while it has the focus. Turned off here
    // and for Disconnect, Enter stays with Connect, the default button.
    for (QPushButton *button : { m_addButton, m_removeButton, m_importButton })
        button->setAutoDefault(false);
    bar->addWidget(m_addButton);
    bar->addWidget(m_removeButton);
    bar->addStretch(1);
    bar->addWidget(m_importButton);
    paneLayout->addLayout(bar);
    root->addWidget(pane);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    root->addWidget(separator);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(24, 22, 24, 18);
    rightLayout->setSpacing(14);
    m_noticeLabel = plainLabel(QString(), right);
    m_noticeLabel->setObjectName(QStringLiteral("connectionsNotice"));
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->setStyleSheet(toneStyle(ConnectionForm::Tone::Warning));
    m_noticeLabel->hide();
    rightLayout->addWidget(m_noticeLabel);

    m_form = new QWidget(right);
    m_form->setObjectName(QStringLiteral("connectionForm"));
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(14);
    auto *grid = new QFormLayout;
    grid->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const auto field = [this](const char *name, const QString &placeholder) {
        auto *line = new QLineEdit(m_form);
        line->setObjectName(QLatin1String(name));
        line->setPlaceholderText(placeholder);
        return line;
    };
    m_addressField = field("addressField", QStringLiteral("smb://user@server/share"));
    m_addressField->setToolTip(tr("The whole address of the server (Ctrl+L)"));
    m_nameField = field("nameField", tr("As the share or the server"));
    m_kindPopup = new QComboBox(m_form);
    m_kindPopup->setObjectName(QStringLiteral("kindPopup"));
    // The order must be that of allKinds(), because showSelected() and addressChanged() select an
    // entry by its index there. fieldsChanged() reads the raw value back from the item's data, so
    // the shown title can be translated freely.
    for (const Connection::Kind kind : Connection::allKinds())
        m_kindPopup->addItem(Connection::title(kind), Connection::rawValue(kind));
    m_hostField = field("hostField", QStringLiteral("nas.local"));
    m_portField = field("portField", QString());
    m_portField->setAlignment(Qt::AlignRight);
    m_portField->setFixedWidth(70);
    m_pathField = field("pathField", QString());
    m_userField = field("userField", tr("Asked when connecting"));
    m_pathLabel = plainLabel(ConnectionForm::pathLabel(Connection::Kind::Smb), m_form);
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    grid->addRow(plainLabel(tr("Address:"), m_form), m_addressField);
    grid->addItem(new QSpacerItem(0, 4));
    grid->addRow(plainLabel(tr("Name:"), m_form), m_nameField);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_kindPopup);
    kindRow->addStretch(1);
    grid->addRow(plainLabel(tr("Protocol:"), m_form), kindRow);
    auto *serverRow = new QHBoxLayout;
    serverRow->setSpacing(8);
    serverRow->addWidget(m_hostField, 1);
    serverRow->addWidget(plainLabel(tr("Port:"), m_form));
    serverRow->addWidget(m_portField);
    grid->addRow(plainLabel(tr("Server:"), m_form), serverRow);
    grid->addRow(m_pathLabel, m_pathField);
    grid->addRow(plainLabel(tr("User:"), m_form), m_userField);
    formLayout->addLayout(grid);
    m_statusLabel = plainLabel(QString(), m_form);
    m_statusLabel->setObjectName(QStringLiteral("connectionStatus"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setMaximumWidth(420);
    formLayout->addWidget(m_statusLabel);
    formLayout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_progressBar = new QProgressBar(m_form);
    m_progressBar->setObjectName(QStringLiteral("connectionProgress"));
    // An empty range makes the bar a busy indicator, as no share of the work done is known.
    m_progressBar->setRange(0, 0);
    m_progressBar->setMaximumWidth(80);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    buttons->addWidget(m_progressBar);
    buttons->addStretch(1);
    m_disconnectButton = new QPushButton(tr("Disconnect"), m_form);
    m_disconnectButton->setObjectName(QStringLiteral("disconnectButton"));
    m_disconnectButton->setToolTip(tr("Disconnect (Ctrl+D)"));
    m_disconnectButton->setAutoDefault(false);
    m_connectButton = new QPushButton(tr("Connect"), m_form);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    m_connectButton->setDefault(true);
    buttons->addWidget(m_disconnectButton);
    buttons->addWidget(m_connectButton);
    formLayout->addLayout(buttons);
    rightLayout->addWidget(m_form, 1);

    m_emptyLabel = plainLabel(tr("No connections yet. Add one with + or import the servers of the desktop's bookmarks."),
                              right);
    m_emptyLabel->setObjectName(QStringLiteral("connectionsEmpty"));
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setMaximumWidth(360);
    rightLayout->addWidget(m_emptyLabel, 1, Qt::AlignCenter);
    root->addWidget(right, 1);

    connect(m_table, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    connect(m_table, &QListWidget::itemDoubleClicked, this, [this] { connectSelected(); });
    connect(m_addButton, &QPushButton::clicked, this, &ConnectionsWindow::addConnection);
    connect(m_removeButton, &QPushButton::clicked, this, &ConnectionsWindow::removeConnection);
    connect(m_importButton, &QPushButton::clicked, this, &ConnectionsWindow::importBookmarks);
    connect(m_connectButton, &QPushButton::clicked, this, &ConnectionsWindow::connectSelected);
    connect(m_disconnectButton, &QPushButton::clicked, this, &ConnectionsWindow::disconnectSelected);
    // Only the user's edits count: textEdited is not sent for the form's own rewrites.
    connect(m_addressField, &QLineEdit::textEdited, this, [this] { addressChanged(); });
    for (QLineEdit *line : { m_nameField, m_hostField, m_portField, m_pathField, m_userField })
        connect(line, &QLineEdit::textEdited, this, [this] { fieldsChanged(); });
    // activated is sent for the user's choice but not for setCurrentIndex(), so filling the form
    // doesn't count as an edit.
    connect(m_kindPopup, &QComboBox::activated, this, [this] { fieldsChanged(); });

    const auto shortcut = [this](const QKeySequence &keys, auto function) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, function);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { addConnection(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I), [this] { importBookmarks(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), [this] { disconnectSelected(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { m_table->setFocus(Qt::ShortcutFocusReason); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        if (m_form->isVisible())
            m_addressField->setFocus(Qt::ShortcutFocusReason), m_addressField->selectAll();
    });
    // Works only while the list itself has the focus. With the window as its context, like the
    // shortcuts above, Delete pressed in a text field could remove the server.
    auto *remove = new QShortcut(QKeySequence(Qt::Key_Delete), m_table);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &ConnectionsWindow::removeConnection);
}

void ConnectionsWindow::loaded(const ConnectionList &list, const std::optional<QString> &problem, bool sshfsFound)
{
    // Servers added before the file was read stay, after the saved ones.
    ConnectionList merged = list;
    merged.connections += m_list.connections;
    // Noted before m_list is replaced. With three servers in the file and one added meanwhile, the
    // list has four and must be saved; with none added, it already matches what was read.
    const bool changed = !m_list.connections.isEmpty();
    m_list = std::move(merged);
    m_loaded = true;
    m_loadProblem = problem;
    m_sshfsFound = sshfsFound;
    rebuildRows();
    if (!m_list.connections.isEmpty())
        selectRow(0);
    // Must follow the assignment of m_list, since mounts are matched against its connections. It
    // also corrects the dots of the rows, which were drawn before any mount was known.
    refreshMounts();
    if (changed)
        save();
    // Needed for an empty list too, where no row was selected: it enables adding and importing and
    // shows the text for an empty list.
    showSelected();
}

// Gives a copy, so a caller can go on using it while the list changes.
std::optional<Connection> ConnectionsWindow::selected() const
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    return m_list.connections[row];
}

// The table can lag behind the list. When the last of three servers has just been taken out of
// m_list, the current row is still 2 but only two servers are left, so the answer is -1 until
// rebuildRows() has run.
int ConnectionsWindow::selectedRow() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_list.connections.size() ? row : -1;
}

// Selecting a row that is current already sends no signal, and so doesn't refill the form. Callers
// therefore call showSelected() themselves as well.
void ConnectionsWindow::selectRow(int row)
{
    m_table->setCurrentRow(row);
}

// Answers from what refreshMounts() last found and doesn't look at the system itself.
std::optional<QString> ConnectionsWindow::mountFolder(const Connection &connection) const
{
    if (const auto found = m_mountPoints.constFind(connection.id); found != m_mountPoints.constEnd())
        return *found;
    return std::nullopt;
}

// Makes all the rows anew from m_list. The signals are blocked so that clearing and selecting
// don't refill the form halfway through; the caller has to follow with showSelected().
void ConnectionsWindow::rebuildRows()
{
    const int keep = m_table->currentRow();
    const QSignalBlocker blocker(m_table);
    m_table->clear();
    for (int row = 0; row < m_list.connections.size(); ++row) {
        auto *item = new QListWidgetItem(m_table);
        // The view sizes a row by its item and not by the widget set on it, so the height is given
        // here.
        item->setSizeHint(QSize(0, 38));
        updateRow(row);
    }
    // The position is kept, not the server: after row 1 of three was removed, row 1 is the server
    // that came next.
    if (keep >= 0 && keep < m_list.connections.size())
        m_table->setCurrentRow(keep);
}

// Builds a new cell each time instead of changing the old one. setItemWidget() gives it to the
// view, which deletes the cell it replaces, so no pointer into a cell may be kept.
void ConnectionsWindow::updateRow(int row)
{
    QListWidgetItem *item = m_table->item(row);
    if (!item || row >= m_list.connections.size())
        return;
    const Connection &connection = m_list.connections[row];
    const bool mounted = m_mountPoints.contains(connection.id);
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("connectionRow"));
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(8);
    auto *dot = new QLabel(cell);
    dot->setObjectName(QStringLiteral("stateDot"));
    dot->setFixedSize(8, 8);
    dot->setAccessibleName(mounted ? tr("Connected") : tr("Not connected"));
    dot->setStyleSheet(mounted ? QStringLiteral("background: #28a745; border-radius: 4px;")
                               : QStringLiteral("background: rgba(128, 128, 128, 0.3); border-radius: 4px;"));
    layout->addWidget(dot);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    QLabel *title = plainLabel(ConnectionForm::rowTitle(connection), cell);
    title->setObjectName(QStringLiteral("rowTitle"));
    QLabel *subtitle = plainLabel(ConnectionForm::rowSubtitle(connection), cell);
    subtitle->setObjectName(QStringLiteral("rowSubtitle"));
    QFont small = subtitle->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    subtitle->setFont(small);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);
    // The item has no text of its own; without this, assistive tools would find no name for the
    // row.
    item->setData(Qt::AccessibleTextRole, title->text());
    m_table->setItemWidget(item, cell);
}

// Brings the form, the buttons and the notices in line with the selection, the load and the last
// save. It rewrites the input fields, so code that runs at each keystroke uses showDetails()
// instead.
void ConnectionsWindow::showSelected()
{
    const std::optional<Connection> connection = selected();
    m_form->setVisible(connection.has_value());
    // Waits for m_loaded, or the text would claim that there are no connections while the file is
    // still being read.
    m_emptyLabel->setVisible(!connection && m_list.connections.isEmpty() && m_loaded);
    m_removeButton->setEnabled(connection.has_value());
    m_addButton->setEnabled(m_loaded);
    m_importButton->setEnabled(m_loaded);
    QStringList notices;
    if (m_loadProblem)
        notices << *m_loadProblem;
    if (m_saveFailure)
        notices << tr("The list couldn't be saved: %1").arg(*m_saveFailure);
    m_noticeLabel->setText(notices.join(u'\n'));
    m_noticeLabel->setVisible(!notices.isEmpty());
    if (!connection)
        return;
    // While this is set, fieldsChanged() and addressChanged() return at once, so that filling the
    // fields can't be taken for an edit.
    m_showing = true;
    // An address being typed is left alone: setText() would replace it and move the cursor to the
    // end.
    if (!m_addressField->hasFocus())
        m_addressField->setText(connection->address());
    m_nameField->setText(connection->name);
    m_nameField->setPlaceholderText(tr("As the share or the server"));
    const int kindIndex = Connection::allKinds().indexOf(connection->kind);
    // A kind that isn't in allKinds() has index -1 and is shown as the first entry, as an index of
    // -1 would leave the box blank.
    m_kindPopup->setCurrentIndex(kindIndex < 0 ? 0 : kindIndex);
    m_hostField->setText(connection->host);
    m_portField->setText(connection->port ? QString::number(*connection->port) : QString());
    m_pathField->setText(connection->path);
    m_userField->setText(connection->user);
    m_showing = false;
    showDetails(*connection);
}

// Draws what follows from the connection and its state: hints, status and buttons. The input texts
// stay untouched, so this can run while the user types.
void ConnectionsWindow::showDetails(const Connection &connection)
{
    m_pathLabel->setText(ConnectionForm::pathLabel(connection.kind));
    m_pathField->setPlaceholderText(ConnectionForm::pathPlaceholder(connection.kind));
    m_portField->setPlaceholderText(QString::number(Connection::defaultPort(connection.kind)));
    ConnectionForm::State state;
    state.mountFolder = mountFolder(connection);
    state.sshfsFound = m_sshfsFound;
    state.sshfsMissing = SftpMount::missingText();
    state.home = QDir::homePath();
    // m_busy holds for the whole window, but the progress text belongs to one server. If the user
    // selects another during a mount, the bar runs on and the buttons stay disabled, while the
    // status is that server's own.
    if (m_busy && m_busyFor == connection.id)
        state.progress = m_progress;
    if (const auto error = m_errors.constFind(connection.id); error != m_errors.constEnd())
        state.error = *error;
    m_status = ConnectionForm::status(connection, state);
    m_statusLabel->setText(m_status.text);
    m_statusLabel->setStyleSheet(toneStyle(m_status.tone));
    // The style sheet is empty for this tone, so the palette role decides the colour.
    if (m_status.tone == ConnectionForm::Tone::Normal)
        m_statusLabel->setForegroundRole(QPalette::PlaceholderText);
    const bool mounted = state.mountFolder.has_value();
    // connectSelected() decides by the same mount folder, so the button does what its text says.
    m_connectButton->setText(mounted ? tr("Show in Panel") : tr("Connect"));
    m_connectButton->setEnabled(!connection.problem() && !m_busy);
    m_disconnectButton->setVisible(mounted);
    m_disconnectButton->setEnabled(!m_busy);
    m_progressBar->setVisible(m_busy);
}

void ConnectionsWindow::fieldsChanged()
{
    const int row = selectedRow();
    if (row < 0 || m_showing)
        return;
    ConnectionForm::Fields fields;
    fields.name = m_nameField->text();
    fields.kind = Connection::kindFromRawValue(m_kindPopup->currentData().toString());
    fields.host = m_hostField->text();
    fields.port = m_portField->text();
    fields.path = m_pathField->text();
    fields.user = m_userField->text();
    // All the fields are taken together, on top of the stored connection, whichever of them was
    // edited.
    const Connection changed = ConnectionForm::taking(m_list.connections[row], fields);
    update(changed, row);
    // The address follows the other fields, unless the user is in it.
    if (!m_addressField->hasFocus())
        m_addressField->setText(changed.address());
}

void ConnectionsWindow::addressChanged()
{
    const int row = selectedRow();
    if (row < 0 || m_showing)
        return;
    const std::optional<Connection> parsed =
        ConnectionForm::takingAddress(m_list.connections[row], m_addressField->text());
    // Text that gives no address, as one half typed may, changes nothing: the list and the other
    // fields keep the last state that could be taken.
    if (!parsed)
        return;
    update(*parsed, row);
    m_showing = true;
    // The name to be displayed appears only as a hint; the text of the name field is not rewritten
    // from the address.
    m_nameField->setPlaceholderText(parsed->displayName());
    const int kindIndex = Connection::allKinds().indexOf(parsed->kind);
    m_kindPopup->setCurrentIndex(kindIndex < 0 ? 0 : kindIndex);
    m_hostField->setText(parsed->host);
    m_portField->setText(parsed->port ? QString::number(*parsed->port) : QString());
    m_pathField->setText(parsed->path);
    m_userField->setText(parsed->user);
    m_showing = false;
}

// Stores an edit made in the form. An equal connection causes no save and keeps its error, but the
// details are drawn either way.
void ConnectionsWindow::update(const Connection &connection, int row)
{
    if (row >= 0 && row < m_list.connections.size() && !(m_list.connections[row] == connection)) {
        m_list.connections[row] = connection;
        // A failure told about a server no longer holds once the server was changed.
        m_errors.remove(connection.id);
        save();
        updateRow(row);
    }
    showDetails(connection);
}

// Passes the whole list as it is now. Edits call this at each keystroke, so many saves may follow
// one another closely; the store leaves out writes that a newer one replaces.
void ConnectionsWindow::save()
{
    QPointer<ConnectionsWindow> self(this);
    m_store->save(m_list, [self](const std::optional<QString> &failure) {
        // An unchanged outcome ends here; otherwise the save after each typed character would
        // refill the fields under the cursor. A success after a failure does differ, and so
        // removes the notice.
        if (!self || self->m_saveFailure == failure)
            return;
        self->m_saveFailure = failure;
        self->showSelected();
    });
}

void ConnectionsWindow::addConnection()
{
    if (!m_loaded)
        return;
    Connection connection;
    // Mount folders and errors are looked up by id, so a connection needs its own before it enters
    // the list.
    connection.id = QUuid::createUuid();
    m_list.connections.append(connection);
    save();
    rebuildRows();
    selectRow(m_list.connections.size() - 1);
    showSelected();
    // Comes last: with an empty list the form was hidden until now, and showSelected() doesn't
    // fill an address field that has the focus.
    m_addressField->setFocus(Qt::OtherFocusReason);
}

void ConnectionsWindow::removeConnection()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The id has to be read before the row is removed.
    m_errors.remove(m_list.connections[row].id);
    m_list.connections.removeAt(row);
    save();
    rebuildRows();
    // Selects the server that moved up, or the new last one: removing row 2 of three leaves two,
    // and min(2, 1) gives row 1.
    if (!m_list.connections.isEmpty())
        selectRow(std::min<int>(row, m_list.connections.size() - 1));
    // rebuildRows() may have made this row current with the signals blocked, and then selectRow()
    // sends nothing; the form is refilled here.
    showSelected();
}

void ConnectionsWindow::importBookmarks()
{
    if (!m_loaded)
        return;
    QPointer<ConnectionsWindow> self(this);
    Background::run(
        this, [gtk = m_gtkBookmarks, kde = m_kdePlaces] { return SharedFileList::favoriteServers(gtk, kde); },
        [self](const QList<SharedFileList::Item> &servers) {
            if (!self)
                return;
            // Merged into the list as it is now, not as it was when the read began, so edits made
            // in between are kept.
            const int added = self->m_list.importServers(servers);
            self->save();
            self->rebuildRows();
            if (added > 0) {
                // Goes to the first imported server, as new ones stand at the end: with three
                // saved and two added, 5 − 2 gives row 3.
                self->selectRow(self->m_list.connections.size() - added);
                self->showSelected();
                Toast::show(tr("Servers imported from the bookmarks: %1").arg(added), QString(), self);
            } else {
                self->showSelected();
                Toast::show(tr("The bookmarks have no other saved servers."), QString(), self);
            }
        });
}

// A server that is mounted already is only opened in the panel; one with a problem gets a beep,
// and the rest are mounted. While another mount or unmount runs, nothing happens, also for a
// double click, which no disabled button stops.
void ConnectionsWindow::connectSelected()
{
    const std::optional<Connection> connection = selected();
    if (!connection || m_busy)
        return;
    if (connection->problem()) {
        QApplication::beep();
        return;
    }
    if (const std::optional<QString> folder = mountFolder(*connection)) {
        if (m_open)
            m_open(*folder);
        return;
    }
    m_errors.remove(connection->id);
    // Set before setBusy(), which draws the status with this text.
    m_progress = tr("Connecting to %1…").arg(connection->host);
    setBusy(true, *connection);
    QPointer<ConnectionsWindow> self(this);
    // The user may select, edit or remove servers during the mount. The copy keeps the outcome
    // with the server it was started for.
    const Connection c = *connection;
    ConnectionMounter::mount(
        c, this,
        [self, c](const ConnectionMounter::Outcome &outcome) {
            if (!self)
                return;
            // The error is stored before setBusy() draws the details, so it shows at once.
            if (outcome.error)
                self->m_errors.insert(c.id, *outcome.error);
            self->setBusy(false, c);
            if (outcome.folder && self->m_open)
                self->m_open(*outcome.folder);
        },
        [self](const QString &server, const QString &question, bool secret) -> std::optional<QString> {
            // Without the window there is nothing to ask over, so the question goes unanswered.
            if (!self)
                return std::nullopt;
            return PasswordPrompt::ask(self, server, question, secret);
        });
}

// Needs a known mount folder, so Ctrl+D does nothing for a server that isn't connected, even
// though the shortcut stays active while the button is hidden.
void ConnectionsWindow::disconnectSelected()
{
    const std::optional<Connection> connection = selected();
    if (!connection || m_busy)
        return;
    const std::optional<QString> folder = mountFolder(*connection);
    if (!folder)
        return;
    m_errors.remove(connection->id);
    m_progress.reset();
    setBusy(true, *connection);
    QPointer<ConnectionsWindow> self(this);
    const Connection c = *connection;
    ConnectionMounter::unmount(*folder, this, [self, c](std::optional<QString> error) {
        if (!self)
            return;
        if (error)
            self->m_errors.insert(c.id, tr("Couldn't disconnect: %1").arg(*error));
        self->setBusy(false, c);
    });
}

// `connection` is the server the work is for, which may no longer be the selected one.
// refreshMounts() comes after showDetails() and draws the selected server again, so the form ends
// up showing the right one.
void ConnectionsWindow::setBusy(bool busy, const Connection &connection)
{
    m_busy = busy;
    m_busyFor = busy ? std::optional<QUuid>(connection.id) : std::nullopt;
    if (!busy)
        m_progress.reset();
    showDetails(connection);
    refreshMounts();
}

void ConnectionsWindow::refreshMounts()
{
    const QList<MountedVolume> &volumes = MountedVolumes::instance()->current();
    // Built anew from the whole list, so a server that was removed or is no longer mounted drops
    // out by itself.
    QHash<QUuid, QString> points;
    for (const Connection &connection : std::as_const(m_list.connections))
        if (const std::optional<QString> folder = ConnectionMounter::mountPoint(connection, volumes))
            points.insert(connection.id, *folder);
    // updateRow() makes new widgets, so the rows are drawn only when a mount has changed.
    if (points != m_mountPoints) {
        m_mountPoints = points;
        for (int row = 0; row < m_list.connections.size(); ++row)
            updateRow(row);
    }
    // Done even when no mount changed: setBusy() relies on it to bring the selected server's
    // details back.
    if (const std::optional<Connection> connection = selected())
        showDetails(*connection);
}
