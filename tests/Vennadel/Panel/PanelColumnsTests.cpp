/*
 * Checks which cells of a panel's detail columns are filled in and which rows are redrawn when
 * late data arrives. Each test shows a real panel over a temporary folder, waits until its listing
 * is done, and attaches a signal spy to the model's dataChanged. The permissions text of a row
 * tells whether its details have been read, since it stays empty until then. The git test changes
 * the index of a real repository and asks the panel to refresh.
 */
#include "Support/App/FakeHost.h"
#include "Support/App/PanelTestSupport.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace PanelTest;
using VennadelTest::TempTree;

namespace {

// The host is passed on as a bare pointer, so it must outlive the panel returned here.
std::unique_ptr<FilePanelTile> panelWithDetails(FakeHost &host, const QString &folder)
{
    auto panel = std::make_unique<FilePanelTile>(TileID::make(), folder, std::nullopt, PanelView::Detailed, &host);
    panel->resize(700, 500);
    panel->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 30000));
    return panel;
}

QString permissions(const FilePanelTile &panel, int row)
{
    return panel.model()->index(row, FileListModel::Permissions).data().toString();
}

// rowAt gives -1 where no row lies, so the pair is meaningful only when the list fills the
// viewport; the 3000 files see to that.
std::pair<int, int> shownRows(const FilePanelTile &panel)
{
    const FileTableView *table = panel.tableView();
    return { table->rowAt(0), table->rowAt(table->viewport()->height() - 1) };
}

} // namespace

TEST(PanelColumns, DetailsAreReadForTheRowsShownAndAFewPagesAroundThemAndRedrawOnlyTheirRows)
{
    TempTree tree;
    makeEmptyFiles(tree.root(), "f", 3000);
    VennadelConfig config;
    config.columns = { PanelColumn::Permissions };
    FakeHost host(config);
    auto panel = panelWithDetails(host, tree.root());
    FileListModel *model = panel->model();
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    panel->setCursorRow(1500);
    panel->tableView()->scrollTo(model->index(1500, 0), QAbstractItemView::PositionAtTop);
    const auto [first, last] = shownRows(*panel);
    ASSERT_GT(last, first);
    // The rows shown come first, then the pages around them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !permissions(*panel, last).isEmpty(); }, 10000));
    // With rows 1500 to 1519 shown, a page is 20 rows: the probes are rows 1480 and 1539, and
    // redraws may reach from 1440 to 1579.
    const int page = last - first + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !permissions(*panel, first - page).isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !permissions(*panel, last + page).isEmpty(); }, 10000));
    EXPECT_EQ(permissions(*panel, last).size(), 9);
    // Nothing far off is read, and each arrival redrew the detail columns of rows near those shown.
    for (const int far : { 1, 200, 2999 })
        EXPECT_TRUE(permissions(*panel, far).isEmpty()) << far;
    ASSERT_FALSE(changes.isEmpty());
    for (const QList<QVariant> &change : std::as_const(changes)) {
        const auto from = change[0].value<QModelIndex>();
        const auto to = change[1].value<QModelIndex>();
        EXPECT_EQ(from.column(), FileListModel::Created);
        EXPECT_EQ(to.column(), FileListModel::Tags);
        EXPECT_GE(from.row(), first - 3 * page);
        EXPECT_LE(to.row(), last + 3 * page);
    }

    // The end of the list (End) is read there, at once.
    key(*panel, Qt::Key_End);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !permissions(*panel, model->rowCount() - 1).isEmpty(); }, 10000));
}

TEST(PanelColumns, AGitChangeRedrawsOnlyTheRowsWhoseLetterChanged)
{
    if (QStandardPaths::findExecutable("git").isEmpty())
        GTEST_SKIP() << "git is not installed";
    TempTree tree;
    for (const char *name : { "a", "b", "c", "d" })
        tree.file(name, "x");
    // The identity is given on the command line, so the commit needs no git configuration of the
    // user. A timeout or a nonzero exit code gives false.
    auto git = [&](const QStringList &arguments) {
        QProcess process;
        process.setWorkingDirectory(tree.root());
        process.start("git", QStringList { "-c", "user.name=t", "-c", "user.email=t@t" } + arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    };
    ASSERT_TRUE(git({ "init", "-q" }));
    ASSERT_TRUE(git({ "add", "." }));
    ASSERT_TRUE(git({ "commit", "-q", "-m", "first" }));
    VennadelConfig config;
    config.showGitStatus = true;
    FakeHost host(config);
    auto panel = panelWithDetails(host, tree.root());
    FileListModel *model = panel->model();
    // The first status must be in before the spy is attached, or its redraws would be counted as
    // well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->git().has_value(); }, 10000));

    // One file leaves the index (the folder itself does not change, so it is not listed again): only its row is
    // redrawn.
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    // A plain QModelIndex is good only while the rows stay as they are, which holds here because
    // nothing lists the folder again.
    const QModelIndex letter = model->index(model->rowOfName("c"), FileListModel::Git);
    ASSERT_TRUE(letter.data().toString().isEmpty());
    ASSERT_TRUE(git({ "rm", "-q", "--cached", "c" }));
    panel->refreshGit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !letter.data().toString().isEmpty(); }, 10000));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), letter.row());
    EXPECT_EQ(changes[0][1].value<QModelIndex>().row(), letter.row());
}
