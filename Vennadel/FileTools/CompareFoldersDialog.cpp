/*
 * Builds the sheet and at once starts a comparison, whose result is kept whole in m_entries.
 * Subfolders, Compare Contents and Hidden Items lead to compareAgain(), which compares the folders
 * anew, while Show Identical and the direction lead to filterChanged(), which presents the entries
 * already held in another way. The ticks live in the model and are read back through excluded(),
 * both for the number on the button and for the final copies. m_generation keeps out results of
 * superseded comparisons, and m_closed makes sure the outcome is reported once.
 */
#include "CompareFoldersDialog.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "CompareFoldersModel.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shows a path below the home folder with a tilde: with a home of /home/u, /home/u/docs becomes
// ~/docs. The slash in the test keeps a sibling such as /home/user2 from being shortened to ~ser2.
// The tooltip keeps the full path.
QLabel *pathLabel(const QString &path, QWidget *parent)
{
    const QString home = QDir::homePath();
    QString text = NativePath::displayText(path);
    if (path == home || path.startsWith(home + u'/'))
        text = u'~' + NativePath::displayText(path.mid(home.size()));
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(NativePath::displayText(path));
    label->setForegroundRole(QPalette::PlaceholderText);
    // The width hint is ignored so that a long path is clipped instead of forcing the sheet wider;
    // the stretch given in the layout shares out the space.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text + u':', parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

CompareFoldersDialog::CompareFoldersDialog(const QString &left, const QString &right, QWidget *parent)
    : QDialog(parent)
    , m_left(left)
    , m_right(right)
    , m_subfolders(new QCheckBox(tr("Subfolders"), this))
    , m_contents(new QCheckBox(tr("Compare Contents"), this))
    , m_hidden(new QCheckBox(tr("Hidden Items"), this))
    , m_identical(new QCheckBox(tr("Show Identical"), this))
    , m_directions(new QButtonGroup(this))
    , m_table(new QTableView(this))
    , m_model(new CompareFoldersModel(this))
    , m_spinner(new QProgressBar(this))
    , m_summary(new QLabel(this))
    , m_sync(new QPushButton(tr("Synchronize"), this))
{
    setObjectName(QStringLiteral("compareFoldersDialog"));
    setWindowTitle(tr("Compare Folders"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setMinimumSize(900, 520);

    auto *title = SheetTitle::make(tr("Compare Folders"), this);
    auto *paths = new QHBoxLayout;
    paths->setSpacing(6);
    paths->addWidget(caption(tr("Left"), this));
    paths->addWidget(pathLabel(left, this), 1);
    paths->addSpacing(12);
    paths->addWidget(caption(tr("Right"), this));
    paths->addWidget(pathLabel(right, this), 1);

    // Ticked before toggled is connected below, so this doesn't start a comparison of its own; the
    // constructor's last line starts the first one, when all widgets are set up.
    m_subfolders->setChecked(true);
    m_contents->setToolTip(
        tr("Files of the same size and date are read and compared byte by byte, which takes longer."));
    auto *options = new QHBoxLayout;
    options->setSpacing(14);
    for (QCheckBox *box : { m_subfolders, m_contents, m_hidden })
        connect(box, &QCheckBox::toggled, this, &CompareFoldersDialog::compareAgain);
    connect(m_identical, &QCheckBox::toggled, this, &CompareFoldersDialog::filterChanged);
    for (QCheckBox *box : { m_subfolders, m_contents, m_hidden, m_identical })
        options->addWidget(box);
    options->addStretch(1);
    options->addWidget(new QLabel(tr("Synchronize:"), this));
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    const std::pair<FolderComparison::Direction, QString> directions[] = {
        { FolderComparison::Direction::LeftToRight, tr("Left → Right") },
        { FolderComparison::Direction::Both, tr("Both Ways") },
        { FolderComparison::Direction::RightToLeft, tr("Left ← Right") },
    };
    for (const auto &[direction, text] : directions) {
        auto *button = new QPushButton(text, this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setMinimumWidth(button->sizeHint().width());
        // The direction's number serves as the button's id, which is how direction() and
        // directionButton() translate between the two.
        m_directions->addButton(button, int(direction));
        segments->addWidget(button);
    }
    m_directions->setExclusive(true);
    directionButton(FolderComparison::Direction::LeftToRight)->setChecked(true);
    // idClicked reports clicks only, so ticking a direction button from code, as above, doesn't
    // refresh the rows.
    connect(m_directions, &QButtonGroup::idClicked, this, &CompareFoldersDialog::filterChanged);
    options->addLayout(segments);

    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->setTextElideMode(Qt::ElideRight);
    QHeaderView *header = m_table->horizontalHeader();
    // Indexed by column, so a new column in the model needs a width here too, at the matching
    // position.
    const int widths[] = { 26, 280, 200, 34, 200, 120 };
    for (int column = 0; column < CompareFoldersModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);
    header->setSectionResizeMode(CompareFoldersModel::Use, QHeaderView::Fixed);
    header->setSectionResizeMode(CompareFoldersModel::Action, QHeaderView::Fixed);
    header->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Differences"));
    // The table would otherwise receive key presses first; the filter lets eventFilter() take
    // Space before it.
    m_table->installEventFilter(this);
    // A tick changes the number of copies but not which rows are listed, so the summary is
    // refreshed without resetting the model, which would lose the current row.
    connect(m_model, &CompareFoldersModel::ticksChanged, this, &CompareFoldersDialog::updateSummary);

    // An empty range makes the bar a busy indicator, as the comparison reports no progress.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedWidth(60);
    m_spinner->hide();
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    m_summary->setAccessibleName(tr("Summary"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    m_sync->setDefault(true);
    m_sync->setEnabled(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sync, &QPushButton::clicked, this, &CompareFoldersDialog::synchronize);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_spinner);
    bottom->addWidget(m_summary, 1);
    bottom->addSpacing(12);
    bottom->addWidget(close);
    bottom->addWidget(m_sync);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addLayout(paths);
    layout->addLayout(options);
    layout->addWidget(m_table, 1);
    layout->addSpacing(4);
    layout->addLayout(bottom);
    resize(960, 600);
    m_table->setFocus(Qt::OtherFocusReason);
    compareAgain();
}

CompareFoldersDialog::~CompareFoldersDialog()
{
    // The sheet can be destroyed without done() having run, and the task must not go on working
    // for it.
    stop();
}

QAbstractButton *CompareFoldersDialog::directionButton(FolderComparison::Direction direction) const
{
    return m_directions->button(int(direction));
}

FolderComparison::Direction CompareFoldersDialog::direction() const
{
    const int id = m_directions->checkedId();
    // The group reports -1 when no button is checked; that must not be cast to a direction.
    return id < 0 ? FolderComparison::Direction::LeftToRight : FolderComparison::Direction(id);
}

// Cancelling only asks the work to end, and a result may already be on its way back. Raising the
// generation makes such a result stale, so the callback in compareAgain() drops it. The spinner
// and the summary are left as they are, for the caller to set.
void CompareFoldersDialog::stop()
{
    m_task.cancel();
    m_comparing = false;
    ++m_generation;
}

void CompareFoldersDialog::compareAgain()
{
    if (m_closed)
        return;
    stop();
    m_spinner->show();
    m_summary->setText(tr("Comparing…"));
    m_sync->setEnabled(false);
    // Taken after stop() has raised the number. The first comparison gets 1; if an option is
    // toggled while it runs, the next gets 2, and a result still carrying 1 is ignored.
    const quint64 generation = m_generation;
    m_comparing = true;
    // The box states are read here, on the main thread, and handed over as plain values, because
    // widgets must not be touched from the work function. The second function receives the entries
    // and updates the sheet.
    m_task = Background::run(
        this,
        [left = m_left, right = m_right, subfolders = m_subfolders->isChecked(), contents = m_contents->isChecked(),
         hidden = m_hidden->isChecked()](std::stop_token stop) {
            return FolderComparison::compare(left, right, subfolders, contents, hidden, stop);
        },
        [this, generation](QList<FolderComparison::Entry> entries) {
            if (generation != m_generation)
                return;
            // Cleared before filterChanged(), because updateSummary() returns early while a
            // comparison is marked as running and would leave "Comparing…" in place.
            m_comparing = false;
            m_spinner->hide();
            m_entries = std::move(entries);
            filterChanged();
        });
}

void CompareFoldersDialog::filterChanged()
{
    // The model gets only the rows to show, while m_entries stays complete, so Show Identical can
    // be switched back and forth without comparing again. During a comparison this still works on
    // the previous entries.
    m_model->show(FolderSync::shown(m_entries, m_identical->isChecked()), direction());
    updateSummary();
}

void CompareFoldersDialog::updateSummary()
{
    if (isComparing()) {
        // The rows shown are of the options before the last change: nothing is synchronised from them.
        m_sync->setEnabled(false);
        return;
    }
    // Counted over all entries, not just the rows shown, so hiding identical ones doesn't change
    // the numbers. With three entries included the button reads "Synchronize 3"; with none it
    // loses the number and is disabled.
    const FolderSync::Summary summary = FolderSync::summary(m_entries, direction(), m_model->excluded());
    const QLocale locale = Localization::locale();
    if (summary.empty)
        m_summary->setText(tr("Both folders are empty."));
    else if (summary.allSame)
        m_summary->setText(tr("The folders are the same."));
    else
        m_summary->setText(tr("%1 only left, %2 only right, %3 newer left, %4 newer right, %5 different")
                               .arg(locale.toString(summary.leftOnly), locale.toString(summary.rightOnly),
                                    locale.toString(summary.leftNewer), locale.toString(summary.rightNewer),
                                    locale.toString(summary.different)));
    m_sync->setText(summary.included > 0 ? tr("Synchronize %1").arg(locale.toString(summary.included))
                                         : tr("Synchronize"));
    m_sync->setEnabled(summary.included > 0);
}

void CompareFoldersDialog::synchronize()
{
    // The method is public, so the disabled button alone doesn't keep it from running during a
    // comparison or a second time.
    if (isComparing() || m_closed)
        return;
    QList<FolderComparison::Entry> included;
    // Uses the same test and the same excluded paths as the rows' ticks, so what is copied is what
    // is shown ticked.
    for (const FolderComparison::Entry &entry : std::as_const(m_entries)) {
        if (FolderSync::isIncluded(entry, direction(), m_model->excluded()))
            included.append(entry);
    }
    if (included.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The batches and the expectations come from the same list and direction, so they describe the
    // same targets.
    Sync sync{ FolderComparison::copies(included, direction(), m_left, m_right),
               std::make_shared<FolderSync::Expectations>(included, direction(), m_left, m_right) };
    // Set before onFinish runs, so if the handler closes the sheet, done() doesn't report a second
    // time with no copies. The base class's done() is then called directly, since the outcome has
    // been delivered.
    m_closed = true;
    if (onFinish)
        onFinish(sync);
    QDialog::done(QDialog::Accepted);
}

bool CompareFoldersDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Space ticks or unticks the row under the cursor.
    if (watched == m_table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Without a current row the index gives -1, which toggle() ignores. The key is consumed
        // either way, so the table doesn't act on it as well.
        m_model->toggle(m_table->currentIndex().row());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Close and Escape arrive here through reject(). The first call stops the comparison and reports
// that nothing is to be copied; a later one, or one made after synchronize() has reported, only
// passes the result on to the base class.
void CompareFoldersDialog::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        stop();
        if (onFinish)
            onFinish(std::nullopt);
    }
    QDialog::done(result);
}
