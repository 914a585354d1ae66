/*
 * Runs a disk usage sheet around one scan at a time. A scan works in the background and hands its
 * tree to m_path, which also keeps the way down to the folder shown; showCurrent() then brings the
 * map, the path label and the buttons in line with it. Clicks from the map come back through
 * enter(), which either moves within the kept tree or starts a deeper scan. m_generation ties
 * replies to their scan, so that late ones are dropped. Closing in whatever way goes through
 * done(), which reports the result.
 */
#include "SpaceMapDialog.h"

#include "Base/Background.h"
#include "Base/ThrottledReporter.h"
#include "Config/SizeFormat.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"
#include "Tools/SpaceUsage.h"
#include "TreemapView.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shortens the home folder to "~". With home /home/u, /home/u/Docs becomes ~/Docs, while /home/u2
// stays whole because the test includes the slash.
QString shownPath(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (home != QStringLiteral("/") && path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

QString sizeText(qint64 bytes)
{
    return sizeFormatString(SizeFormat::Short, bytes, Localization::locale());
}

} // namespace

// Builds the sheet and scans last, because scan() already uses the map, the labels, the spinner
// and the buttons.
SpaceMapDialog::SpaceMapDialog(const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
{
    setObjectName(QStringLiteral("spaceMapDialog"));
    setWindowTitle(tr("Space Map"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setMinimumSize(900, 600);

    auto *title = SheetTitle::make(tr("Space Map"), this);
    m_pathLabel = new QLabel(this);
    // File names may contain markup characters; plain text keeps the label from reading them as
    // rich text.
    m_pathLabel->setTextFormat(Qt::PlainText);
    m_pathLabel->setForegroundRole(QPalette::PlaceholderText);
    // Ignored width lets a long path be cut off instead of widening the sheet.
    m_pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(12);
    top->addWidget(m_pathLabel, 1);

    m_map = new TreemapView(this);
    m_map->onHover = [this](const std::optional<TreemapLayout::Cell> &cell) { showInfo(cell); };
    // The returned value tells the view whether the click was used, which decides what a following
    // second click does.
    m_map->onClick = [this](const TreemapLayout::Cell &cell) { return enter(cell); };
    m_map->onDoubleClick = [this](const TreemapLayout::Cell &cell) {
        if (cell.node && !cell.node->isDirectory)
            reveal(cell.node->path);
    };

    m_spinner = new QProgressBar(this);
    // An empty range makes the bar a busy indicator without a percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(60);
    m_spinner->hide();
    m_info = new QLabel(this);
    m_info->setTextFormat(Qt::PlainText);
    m_info->setForegroundRole(QPalette::PlaceholderText);
    m_info->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont small = m_info->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    m_info->setFont(small);

    m_up = new QPushButton(tr("Enclosing Folder"), this);
    m_up->setToolTip(tr("Backspace or Ctrl+Up"));
    m_rescan = new QPushButton(tr("Scan Again"), this);
    m_reveal = new QPushButton(tr("Show in Panel"), this);
    auto *close = new QPushButton(tr("Close"), this);
    // Without auto-default these buttons don't take over Return when focused, so it stays with
    // m_reveal. Tab focus alone means a click on a button leaves the arrow keys with the map.
    for (QPushButton *button : { m_up, m_rescan, close }) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    m_reveal->setDefault(true);
    m_reveal->setFocusPolicy(Qt::TabFocus);
    connect(m_up, &QPushButton::clicked, this, &SpaceMapDialog::goUp);
    connect(m_rescan, &QPushButton::clicked, this, &SpaceMapDialog::scan);
    connect(m_reveal, &QPushButton::clicked, this, &SpaceMapDialog::revealCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_spinner);
    bottom->addWidget(m_info, 1);
    bottom->addSpacing(12);
    bottom->addWidget(m_up);
    bottom->addWidget(m_rescan);
    bottom->addWidget(m_reveal);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(m_map, 1);
    layout->addLayout(bottom);
    resize(960, 660);
    m_map->setFocus();
    scan();
}

SpaceMapDialog::~SpaceMapDialog()
{
    stop();
}

// Ends the current scan for the sheet. Cancelling is a request, and a reply may already be under
// way, so the raised generation is what makes such a reply count as stale. The widgets are left as
// they are.
void SpaceMapDialog::stop()
{
    ++m_generation;
    m_task.cancel();
    m_task = BackgroundTask();
    m_scanning = false;
}

void SpaceMapDialog::scan()
{
    stop();
    m_path.clear();
    // The map holds a bare pointer into the tree that m_path has just dropped, so it has to let go
    // before it paints again.
    m_map->setNode(nullptr);
    m_up->setEnabled(false);
    m_rescan->setEnabled(false);
    start(m_folder, false);
}

// Scans `folder`, either as the new root or, with `deeper`, as a level below the folder shown,
// which stays on the map meanwhile.
void SpaceMapDialog::start(const QString &folder, bool deeper)
{
    stop();
    m_scanning = true;
    m_spinner->show();
    m_pathLabel->setText(shownPath(folder));
    m_info->setText(tr("Scanning…"));
    // Taken after stop(), so it is this scan's own number: if stop() went from 4 to 5, replies
    // carrying 4 are ignored.
    const quint64 generation = m_generation;
    m_task = Background::run(
        this,
        [this, folder, generation](const BackgroundTask &task) {
            const BackgroundTask *reply = &task;
            ThrottledReporter<SpaceUsage::Progress> reporter([this, reply, generation](SpaceUsage::Progress progress) {
                reply->post([this, generation, progress] {
                    // The generation is still the same once the scan has ended, so m_scanning is
                    // tested too; otherwise late progress would overwrite the final totals.
                    if (generation == m_generation && m_scanning)
                        m_info->setText(tr("Scanning… %1 files, %2")
                                            .arg(Localization::locale().toString(progress.files),
                                                 sizeText(progress.bytes)));
                });
            });
            return SpaceUsage::scan(folder, 3, 0.002, 200, task.stopToken(),
                                    [&reporter](const SpaceUsage::Progress &progress) { reporter.report(progress); });
        },
        [this, folder, deeper, generation](Result<SpaceNode> tree) {
            if (generation != m_generation)
                return;
            // Cleared before showCurrent(), because showInfo() holds back the folder's totals
            // during a scan.
            m_scanning = false;
            m_task = BackgroundTask();
            m_spinner->hide();
            m_rescan->setEnabled(true);
            // A failed deeper scan returns to the folder still on the map and restores its path
            // and totals. A failed first scan has no folder to show, so the error stays in the
            // info line.
            if (!tree) {
                if (deeper)
                    showCurrent();
                else
                    m_info->setText(tree.error().text());
                return;
            }
            if (deeper)
                m_path.pushScanned(folder, std::move(*tree));
            else
                m_path.setRoot(std::move(*tree));
            showCurrent();
        });
}

void SpaceMapDialog::showCurrent()
{
    const SpaceNode *node = m_path.current();
    if (!node)
        return;
    m_map->setNode(node);
    m_pathLabel->setText(shownPath(node->path));
    m_up->setEnabled(m_path.depth() > 1);
    // setNode() drops the chosen cell without calling onHover, so the info line is refreshed here.
    showInfo(std::nullopt);
}

void SpaceMapDialog::showInfo(const std::optional<TreemapLayout::Cell> &cell)
{
    const SpaceNode *node = m_path.current();
    if (!cell) {
        // During a scan the progress text stays when the pointer leaves a cell.
        if (node && !m_scanning)
            m_info->setText(tr("%1 in %2 files").arg(sizeText(node->size), Localization::locale().toString(node->fileCount)));
        return;
    }
    QString text = cell->title + QStringLiteral(" — ") + sizeText(cell->size);
    // A cell without a node stands for grouped items. The plural form takes an int, so counts
    // above INT_MAX are capped.
    if (!cell->node)
        text += QStringLiteral(", ") + tr("%n smaller items", nullptr, int(qMin<qint64>(cell->groupedCount, INT_MAX)));
    else if (cell->node->isDirectory)
        text += QStringLiteral(", ") + tr("%n files", nullptr, int(qMin<qint64>(cell->node->fileCount, INT_MAX)));
    m_info->setText(text);
}

// Returns true if the click changed the map or began a deeper scan; clicks during a scan are
// refused.
bool SpaceMapDialog::enter(const TreemapLayout::Cell &cell)
{
    if (m_scanning)
        return false;
    switch (m_path.enter(cell.node)) {
    case SpaceMapPath::Entered::No:
        return false;
    case SpaceMapPath::Entered::Yes:
        showCurrent();
        return true;
    case SpaceMapPath::Entered::NeedsScan:
        // The map keeps the folder shown until the deeper tree arrives.
        start(cell.node->path, true);
        return true;
    }
    return false;
}

void SpaceMapDialog::goUp()
{
    if (!m_path.goUp()) {
        QApplication::beep();
        return;
    }
    showCurrent();
}

void SpaceMapDialog::revealCurrent()
{
    // A grouped cell has no path of its own, so the folder shown is taken instead; before the
    // first tree arrives nothing happens.
    if (const auto cell = m_map->hovered(); cell && cell->node)
        reveal(cell->node->path);
    else if (const SpaceNode *node = m_path.current())
        reveal(node->path);
}

void SpaceMapDialog::reveal(const QString &path)
{
    stop();
    // Stored before accept(), which runs done() and there reads m_result.
    m_result = path;
    accept();
}

void SpaceMapDialog::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is removed so that Ctrl+Up on the keypad counts as well. The map passes
    // these keys on, as it handles arrows without modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Backspace
        || (event->key() == Qt::Key_Up && (modifiers == Qt::ControlModifier || modifiers == Qt::AltModifier))) {
        goUp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SpaceMapDialog::done(int result)
{
    stop();
    QDialog::done(result);
    // Closing can come here more than once; the flag keeps onFinish to a single call.
    if (m_finished)
        return;
    m_finished = true;
    if (onFinish)
        onFinish(result == QDialog::Accepted ? m_result : std::nullopt);
}
