/*
 * Shows the checksums of files in a table, either computed for chosen items or checked against the
 * lines of a checksum file. Both constructors end in collectFiles(), which first searches the
 * items, if there are any, and then leads to computeAll(), where one background task hashes the
 * rows in turn and posts results to the model. stop() raises m_generation, so posts of an earlier
 * run are ignored on arrival. updateStatus() derives the buttons and the status line from the
 * rows, and m_closed keeps a run from starting after the sheet has closed.
 */
#include "ChecksumDialog.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Base/ThrottledReporter.h"
#include "ChecksumTableModel.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"
#include "Transfers/PanelQuestions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

QString fileName(const QString &path)
{
    return NativePath::displayText(path.mid(path.lastIndexOf(u'/') + 1));
}

// “/data/sums.txt” gives “/data”. For “/sums.txt” the slash is at 0 and left(0) would be empty, so
// the root is returned; a path without a slash gives the root too.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

} // namespace

ChecksumDialog::ChecksumDialog(const QStringList &items, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_sources(items)
{
    build(tr("Checksums"));
    setAlgorithm(Checksum::Algorithm::Sha256);
    collectFiles();
}

ChecksumDialog::ChecksumDialog(const QString &checksumFile, Checksum::Algorithm algorithm,
                               const QList<Checksum::Line> &lines, QWidget *parent)
    : QDialog(parent)
    , m_folder(folderOf(checksumFile))
    , m_checksumFile(checksumFile)
{
    build(tr("Verify Checksums of “%1”").arg(fileName(checksumFile)));
    QList<ChecksumTable::Row> rows;
    for (const Checksum::Line &line : lines) {
        ChecksumTable::Row row;
        row.path = line.path;
        // A relative path counts from the checksum file's folder: “sub/a.bin” in “/data” becomes
        // “/data/sub/a.bin”. When verifying, the file is opened by row.path within the folder;
        // this joined path is merely passed along to the hashing.
        row.file = line.path.startsWith(u'/') ? line.path : m_folder + u'/' + line.path;
        row.expected = line.checksum;
        rows.append(row);
    }
    // The rows must be in the model now: without sources collectFiles() goes straight to
    // computeAll(), which takes its jobs from there.
    m_model->setRows(rows);
    setAlgorithm(algorithm);
    collectFiles();
}

ChecksumDialog::~ChecksumDialog()
{
    stop();
}

// Creates the widgets for both uses of the sheet. Verifying disables the algorithm buttons and
// hides the compare row and Save, but the widgets exist all the same, so the other methods need no
// null checks.
void ChecksumDialog::build(const QString &titleText)
{
    setObjectName(QStringLiteral("checksumDialog"));
    setWindowTitle(tr("Checksums"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setMinimumSize(820, 380);

    auto *title = SheetTitle::make(titleText, this);

    m_algorithms = new QButtonGroup(this);
    m_algorithms->setExclusive(true);
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    for (Checksum::Algorithm algorithm : Checksum::allAlgorithms()) {
        auto *button = new QPushButton(Checksum::title(algorithm), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setEnabled(!isVerifying());
        m_algorithms->addButton(button, int(algorithm));
        segments->addWidget(button);
    }
    // idClicked comes from a click, not from setChecked(), so setAlgorithm() starts no run and its
    // callers do that themselves.
    connect(m_algorithms, &QButtonGroup::idClicked, this, [this] { computeAll(); });
    auto *top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addLayout(segments);

    m_compareLabel = new QLabel(tr("Compare with:"), this);
    m_compare = new QLineEdit(this);
    m_compare->setPlaceholderText(tr("Paste a checksum to compare it with the files"));
    m_compare->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_compare->setAccessibleName(tr("Compare with"));
    m_compareLabel->setBuddy(m_compare);
    connect(m_compare, &QLineEdit::textChanged, this, &ChecksumDialog::typedChanged);
    auto *compareRow = new QHBoxLayout;
    compareRow->addWidget(m_compareLabel);
    compareRow->addWidget(m_compare, 1);
    m_compareLabel->setVisible(!isVerifying());
    m_compare->setVisible(!isVerifying());

    m_model = new ChecksumTableModel(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setColumnWidth(ChecksumTableModel::Name, 260);
    m_table->setColumnWidth(ChecksumTableModel::Sum, 420);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Checksums"));

    m_spinner = new QProgressBar(this);
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedWidth(60);
    m_spinner->hide();
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->setAccessibleName(tr("Status"));
    m_copy = new QPushButton(tr("Copy"), this);
    m_copy->setToolTip(tr("Copies the checksums of the selected rows, or of all, as lines of a checksum file."));
    m_copy->setAutoDefault(false);
    m_save = new QPushButton(tr("Save Checksum File…"), this);
    m_save->setAutoDefault(false);
    m_save->setVisible(!isVerifying());
    auto *close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &ChecksumDialog::copyChecksums);
    connect(m_save, &QPushButton::clicked, this, &ChecksumDialog::saveChecksumFile);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_spinner);
    bottom->addWidget(m_status, 1);
    bottom->addSpacing(12);
    bottom->addWidget(m_copy);
    bottom->addWidget(m_save);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(compareRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    resize(860, 460);
}

QAbstractButton *ChecksumDialog::algorithmButton(Checksum::Algorithm algorithm) const
{
    return m_algorithms->button(int(algorithm));
}

Checksum::Algorithm ChecksumDialog::algorithm() const
{
    const int id = m_algorithms->checkedId();
    // checkedId() is -1 while no button is checked; SHA-256 then takes its place.
    return id < 0 ? Checksum::Algorithm::Sha256 : Checksum::Algorithm(id);
}

void ChecksumDialog::setAlgorithm(Checksum::Algorithm algorithm)
{
    if (QAbstractButton *button = algorithmButton(algorithm))
        button->setChecked(true);
}

bool ChecksumDialog::isWorking() const
{
    return m_collecting || m_computing;
}

void ChecksumDialog::collectFiles()
{
    // With nothing to search, as for a checksum file, the rows are those already in the model.
    if (m_sources.isEmpty()) {
        computeAll();
        return;
    }
    const QStringList items = std::exchange(m_sources, {});
    // Set before the task starts, so that a click on an algorithm meanwhile doesn't begin a run on
    // a table without its rows.
    m_collecting = true;
    m_spinner->show();
    m_status->setText(tr("Collecting files…"));
    updateStatus();
    m_status->setText(tr("Collecting files…"));
    m_task = Background::run(this, [items, folder = m_folder] { return ChecksumTable::collect(items, folder); },
                             [this](QList<ChecksumTable::Row> rows) {
                                 m_collecting = false;
                                 // The sheet was closed while collecting. stop() let the search go
                                 // on, so its rows are dropped here.
                                 if (m_closed)
                                     return;
                                 m_model->setRows(std::move(rows));
                                 // A change of algorithm while collecting is taken up here: the run reads it now.
                                 computeAll();
                             });
}

// Ends a run from two sides: the worker sees the stop request at its next check, and posts already
// on their way carry an old generation. A collection isn't cancelled; its reply checks m_closed
// itself.
void ChecksumDialog::stop()
{
    if (!m_collecting)
        m_task.cancel();
    ++m_generation;
    m_computing = false;
}

// Hashes again from the first row, for the first run as for a change of algorithm. While
// collecting it does nothing, because the collection's reply calls it with the algorithm chosen by
// then.
void ChecksumDialog::computeAll()
{
    if (m_collecting || m_closed)
        return;
    stop();
    // Works on a copy: the old results are wiped, while path, size and expected checksum stay.
    QList<ChecksumTable::Row> rows = m_model->rows();
    for (ChecksumTable::Row &row : rows) {
        row.checksum.reset();
        row.progress.reset();
        row.failed = false;
        row.refused = false;
    }
    m_model->setRows(rows);
    m_spinner->show();
    m_computing = true;
    updateStatus();

    // What the worker needs of a row, copied so that it doesn't read the model, which belongs to
    // the main thread.
    struct Job
    {
        QString file;
        QString path;
    };
    QList<Job> jobs;
    for (const ChecksumTable::Row &row : std::as_const(rows))
        jobs.append({ row.file, row.path });
    // Read after stop() raised it. If run 3 is replaced, the new one has 4, and whatever the old
    // one still posts fails the comparison.
    const quint64 generation = m_generation;
    m_task = Background::run(this, [this, jobs, generation, algorithm = algorithm(), verifying = isVerifying(),
                                     folder = m_folder](const BackgroundTask &task) {
        const std::stop_token stop = task.stopToken();
        const BackgroundTask *reply = &task;
        // The index is that of the job and of its model row alike. This holds while the generation
        // is unchanged, because computeAll() replaces the rows after stop() has raised it.
        for (int i = 0; i < jobs.size(); ++i) {
            if (stop.stop_requested())
                return;
            // One reporter per file, so each file's first progress shows at once.
            ThrottledReporter<int64_t> reporter([this, reply, generation, i](int64_t bytes) {
                reply->post([this, generation, i, bytes] {
                    if (generation != m_generation)
                        return;
                    m_model->change(i, [bytes](ChecksumTable::Row &row) {
                        // 50 of 200 bytes give 0.25. An empty file or a size not known yet gives
                        // no progress instead of a division by zero.
                        row.progress = row.size > 0 ? std::optional(double(bytes) / double(row.size)) : std::nullopt;
                    });
                });
            });
            const auto progress = [&reporter](int64_t bytes) { reporter.report(bytes); };
            Result<QString> digest = Error(Error::Cancelled, QString());
            if (verifying) {
                // A line names a file inside the checksum file's folder only: never a path outside it, a link on
                // the way or anything but a regular file.
                Result<FileDescriptor> file = Checksum::openInFolder(folder, jobs[i].path);
                if (file) {
                    struct stat info;
                    // Asked of the open descriptor, so the size is that of the very file being
                    // hashed, even if the path has come to name another. A failed fstat() counts
                    // as 0, which leaves the row without progress.
                    const int64_t size = ::fstat(file->get(), &info) == 0 ? int64_t(info.st_size) : 0;
                    // Rows built from a checksum file come without a size, so it is posted before
                    // the hashing reports bytes to measure against it.
                    reply->post([this, generation, i, size] {
                        if (generation == m_generation)
                            m_model->change(i, [size](ChecksumTable::Row &row) { row.size = size; });
                    });
                    digest = Checksum::computeDescriptor(file->get(), jobs[i].file, algorithm, stop, progress);
                } else {
                    digest = file.error();
                }
            } else {
                digest = Checksum::compute(jobs[i].file, algorithm, stop, progress);
            }
            // A digest cut short by a stop is not a failure of the file, so nothing is posted for
            // it.
            if (stop.stop_requested())
                return;
            std::optional<QString> checksum = digest ? std::optional(*digest) : std::nullopt;
            const bool refused = !digest && digest.error().code() == Error::Refused;
            reply->post([this, generation, i, checksum, refused] {
                if (generation != m_generation)
                    return;
                m_model->change(i, [&](ChecksumTable::Row &row) {
                    row.checksum = checksum;
                    row.failed = !checksum;
                    row.refused = refused;
                    row.progress.reset();
                });
                updateStatus();
            });
        }
        // Posted after the results of the rows. m_computing has to be false before updateStatus(),
        // or Save would stay disabled.
        reply->post([this, generation] {
            if (generation != m_generation)
                return;
            m_computing = false;
            m_spinner->hide();
            updateStatus();
        });
    });
}

// Holds the table against the text in the compare field. If the text looks like a checksum of
// another algorithm, that one is chosen and the files are hashed again; otherwise the existing
// results are just judged anew.
void ChecksumDialog::typedChanged()
{
    const std::optional<QString> typed = ChecksumTable::typed(m_compare->text());
    m_model->setTyped(typed);
    if (typed) {
        if (const auto guessed = Checksum::algorithmOfChecksum(*typed); guessed && *guessed != algorithm()) {
            setAlgorithm(*guessed);
            computeAll();
            return;
        }
    }
    updateStatus();
}

void ChecksumDialog::updateStatus()
{
    const QList<ChecksumTable::Row> &rows = m_model->rows();
    // Copy is offered as soon as the rows allow it, even during a run, whereas saving a checksum
    // file waits until the work is over.
    m_copy->setEnabled(ChecksumTable::canCopy(rows));
    m_save->setEnabled(!isWorking() && ChecksumTable::canSave(rows));
    if (m_collecting)
        return;
    const QLocale locale = Localization::locale();
    const ChecksumTable::Status status = ChecksumTable::status(rows, isVerifying(), m_model->typed());
    using Kind = ChecksumTable::Status::Kind;
    switch (status.kind) {
    case Kind::Computing:
        m_status->setText(tr("Computing %1 of %2…").arg(locale.toString(status.first), locale.toString(status.second)));
        break;
    case Kind::ChecksumOf: {
        QStringList shown;
        for (const QString &path : status.paths)
            shown.append(NativePath::displayText(path));
        // The separator closes one quotation and opens the next, within the quotes of the message:
        // a and b become “a”, “b”.
        m_status->setText(tr("The checksum is of “%1”.").arg(shown.join(QStringLiteral("”, “"))));
        break;
    }
    case Kind::NoFileHasIt:
        m_status->setText(tr("No file has this checksum."));
        break;
    case Kind::Files:
        m_status->setText(tr("%1 files").arg(locale.toString(status.first)));
        break;
    case Kind::AllMatch:
        m_status->setText(tr("All %1 files match their checksums.").arg(locale.toString(status.first)));
        break;
    case Kind::Matching:
        m_status->setText(tr("Matching: %1 of %2. Different or missing: %3.")
                              .arg(locale.toString(status.first), locale.toString(status.second),
                                   locale.toString(status.third)));
        break;
    }
}

// With no row selected, the empty list stands for the whole table, as in saveTo(). The message at
// the end lasts until the status line is next updated.
void ChecksumDialog::copyChecksums()
{
    QList<int> selected;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        selected.append(index.row());
    const QList<Checksum::Line> lines = ChecksumTable::lines(m_model->rows(), selected);
    if (lines.isEmpty())
        return;
    QApplication::clipboard()->setText(ChecksumTable::copyText(lines));
    m_status->setText(tr("Copied %1 checksums").arg(Localization::locale().toString(qsizetype(lines.size()))));
}

void ChecksumDialog::saveChecksumFile()
{
    if (!ChecksumTable::canSave(m_model->rows()) || isWorking())
        return;
    auto *dialog = new QFileDialog(this, tr("Save Checksum File…"),
                                   m_folder + u'/' + ChecksumTable::proposedName(m_model->rows(), algorithm()));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // open() returns at once, so the dialog outlives this method and deletes itself when closed;
    // the chosen path arrives in saveTo() through the signal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, &ChecksumDialog::saveTo);
    dialog->open();
}

void ChecksumDialog::saveTo(const QString &path)
{
    // Formatted here, on the thread that owns the rows; the worker receives finished bytes.
    const QByteArray text = Checksum::format(ChecksumTable::lines(m_model->rows(), {}));
    Background::run(
        this,
        [path, text]() -> std::optional<QString> {
            QSaveFile file(path);
            // QSaveFile writes to a temporary file and commit() puts it in place, so a failed or
            // short write leaves an existing checksum file as it was.
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
                return file.errorString();
            return std::nullopt;
        },
        [this, path](std::optional<QString> failure) {
            if (failure) {
                PanelQuestions::showMessage(this, tr("“%1” couldn't be saved.").arg(fileName(path)), *failure);
                return;
            }
            m_status->setText(tr("Saved “%1”").arg(fileName(path)));
        });
}

// Runs for Close and Escape, which arrive through reject(). m_closed is set first: it keeps
// computeAll() from starting again and a second done() from calling onClose twice.
void ChecksumDialog::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        stop();
        if (onClose)
            onClose();
    }
    QDialog::done(result);
}
