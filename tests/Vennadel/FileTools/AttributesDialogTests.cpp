/*
 * Drives the attributes dialog through a panel: files get known modes, the panel is opened on
 * their folder, the Attributes command brings up the dialog, and the outcome is read from the disk
 * or from change(). The Attributes fixture holds the tree, host and panel of one test; show() has
 * to run before open(), which uses the panel it sets. New modes are polled for, not expected as
 * soon as Return is pressed.
 */
#include "Support/App/CommanderTestHost.h"
#include "Support/App/PanelTestSupport.h"

#include "FileTools/AttributesDialog.h"
#include "FileTools/PanelTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>

#include <sys/stat.h>

using namespace PanelTest;
using CommanderTest::Host;
using VennadelTest::TempTree;

namespace {

// lstat gives the mode of a link itself, not its target's. The mask drops the file type and keeps
// the permission, set-ID and sticky bits. A failed call gives 0, which looks the same as a file
// without permissions.
mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(path.toUtf8().constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(path.toUtf8().constData(), mode), 0);
}

struct Attributes
{
    // Declared before the host so that it is destroyed after it: the folder outlives the panel
    // that shows it.
    TempTree tree;
    Host host;
    FilePanelTile *panel = nullptr;

    void show()
    {
        panel = PanelTools::install(host.addPanel(tree.path("folder")));
        panel->focus();
    }

    AttributesDialog *open()
    {
        EXPECT_TRUE(panel->perform(Command::Attributes));
        AttributesDialog *dialog = nullptr;
        // The search is repeated on each round because the dialog may not exist yet. After a
        // timeout the result can be null, so callers check it before use.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = host.window.findChild<AttributesDialog *>();
            return dialog && dialog->isVisible();
        }, 10000));
        return dialog;
    }
};

} // namespace

TEST(AttributesDialog, ShowsTheItemsCombinedStateAndAppliesOnlyWhatWasChanged)
{
    Attributes a;
    setMode(a.tree.file("folder/open", "1"), 0644);
    setMode(a.tree.file("folder/private", "2"), 0600);
    a.show();
    a.panel->setMarks({ a.tree.path("folder/open"), a.tree.path("folder/private") });
    AttributesDialog *dialog = a.open();
    ASSERT_TRUE(dialog);
    QCheckBox *groupRead = dialog->permissionBox(PermissionBit::GroupRead);
    // Group read is set in 0644 and clear in 0600, hence the mixed state; owner read is set in
    // both.
    EXPECT_EQ(groupRead->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(groupRead->isTristate());
    EXPECT_EQ(dialog->permissionBox(PermissionBit::OwnerRead)->checkState(), Qt::Checked);
    EXPECT_FALSE(dialog->permissionBox(PermissionBit::OwnerRead)->isTristate());
    EXPECT_TRUE(dialog->subfoldersBox()->isHidden());
    EXPECT_TRUE(dialog->change().isEmpty());
    // A box clicked there and back changes nothing; the owner's Exec box does.
    dialog->permissionBox(PermissionBit::OwnerWrite)->click();
    dialog->permissionBox(PermissionBit::OwnerWrite)->click();
    dialog->permissionBox(PermissionBit::OwnerExecute)->click();
    EXPECT_EQ(dialog->change().permissions, (QHash<PermissionBit, bool>{ { PermissionBit::OwnerExecute, true } }));
    QTest::keyClick(dialog, Qt::Key_Return);
    // Only the owner's execute bit was changed, so each file keeps its other bits: 0600 becomes
    // 0700 and 0644 becomes 0744.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modeOf(a.tree.path("folder/private")) == 0700; }, 10000));
    EXPECT_EQ(modeOf(a.tree.path("folder/open")), 0744u);
    EXPECT_TRUE(a.panel->marked().isEmpty());
    // Lets the job end before the panel and the tree are torn down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.panel->progressText(); }, 10000));
}

TEST(AttributesDialog, ARecursiveChangeNeverReachesThroughASymbolicLink)
{
    Attributes a;
    setMode(a.tree.file("outside", "x"), 0600);
    a.tree.folder("folder/tree/sub");
    setMode(a.tree.file("folder/tree/sub/inside", "y"), 0600);
    a.tree.symlink("folder/tree/sub/link", a.tree.path("outside"));
    a.show();
    selectName(*a.panel, "tree");
    AttributesDialog *dialog = a.open();
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(dialog->subfoldersBox()->isHidden());
    EXPECT_FALSE(dialog->subfoldersBox()->isChecked());
    dialog->permissionBox(PermissionBit::OthersWrite)->setCheckState(Qt::Checked);
    dialog->subfoldersBox()->setChecked(true);
    QTest::keyClick(dialog, Qt::Key_Return);
    // Write for others is 0002, so 0600 becomes 0602. The tree leads to “outside” only through the
    // link, and that file would show 0602 as well had the change followed it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modeOf(a.tree.path("folder/tree/sub/inside")) == 0602; }, 10000));
    EXPECT_EQ(modeOf(a.tree.path("outside")), 0600u);
}

TEST(AttributesDialog, CancelReportsNothingAndATickedTimeSetsTheShownTime)
{
    Attributes a;
    a.tree.file("folder/one", "1");
    a.show();
    selectName(*a.panel, "one");
    AttributesDialog *dialog = a.open();
    ASSERT_TRUE(dialog);
    // A mixed or unknown owner is never sent; the owner shown is not a change.
    EXPECT_FALSE(dialog->change().owner);
    const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6));
    dialog->modifiedPicker()->setDateTime(when);
    EXPECT_TRUE(dialog->modifiedBox()->isChecked());
    ASSERT_TRUE(dialog->change().modified);
    EXPECT_EQ(dialog->change().modified->toDateTime(), when);

    bool reported = false;
    // Starts out holding a change, so the last check passes only if the callback really delivered
    // an empty value.
    std::optional<AttributeChange> got = AttributeChange();
    dialog->onFinish = [&](const std::optional<AttributeChange> &change, bool) {
        reported = true;
        got = change;
    };
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(got);
}
