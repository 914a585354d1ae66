/*
 * Checks what the item menu and the folder menu offer, and what their entries do: open with,
 * compress, share, add to favorites and show in folder. The tests build a menu for a panel, find
 * its entries by title and trigger them like a user would. Much of the work behind an entry ends
 * after trigger() has returned, so results are awaited with qWaitFor() or settled() before they
 * are checked. Overrides, desktop files and favorites outlive a panel, and the tests that set them
 * take them back at the end.
 */
#include "Support/App/DropTestSupport.h"

#include "Base/NativePath.h"
#include "Config/Storage.h"
#include "Files/Archive.h"
#include "Panel/ItemActions/ActionMenuItem.h"
#include "Panel/ItemActions/ItemContextMenu.h"
#include "Panel/ItemActions/OpenWithMenu.h"
#include "Panel/ItemActions/PanelCompression.h"
#include "Panel/ItemActions/ShareMenu.h"
#include "Panel/SearchListing.h"
#include "Support/Toast.h"

#include <QLabel>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

using namespace PanelTest;
using DropTest::listing;
using DropTest::TwoPanels;

namespace {

// The visible entries of a menu: "-" for a separator, "(off) " before a disabled one.
QStringList entries(const QMenu *menu)
{
    QStringList list;
    for (QAction *action : menu->actions()) {
        // Alternate entries sit in the same menu and stay hidden until showAlternates(), so they
        // must not turn up in the list.
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            list << "-";
            continue;
        }
        const auto *item = qobject_cast<ActionMenuItem *>(action);
        const QString title = item ? item->title() : action->text();
        list << (action->isEnabled() ? title : "(off) " + title);
    }
    return list;
}

// Hidden entries are found too, so "Always Open With" can be fetched without showing the
// alternates. Plain actions and separators are passed over. Null means that no entry has the
// title, which tests use to check that something isn't offered.
ActionMenuItem *entry(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (auto *item = qobject_cast<ActionMenuItem *>(action); item && item->title() == title)
            return item;
    }
    return nullptr;
}

// Each name must already be a row of the panel, as the item found is dereferenced at once; a file
// just made has to be waited for first. The items come in the order of the names, not of the rows.
FileItems itemsNamed(const FilePanelTile &panel, const QStringList &names)
{
    FileItems items;
    for (const QString &name : names)
        items << *panel.model()->item(panel.model()->rowOfName(name));
    return items;
}

// Removes the files it wrote when it goes out of scope, so they also go when an ASSERT leaves the
// test early. That matters because they lie in the data and config folders of the user running the
// tests, outside the panels' tree.
struct WrittenFiles
{
    QStringList paths;
    ~WrittenFiles()
    {
        for (const QString &path : std::as_const(paths))
            QFile::remove(path);
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed open ends only this
    // helper, and the path is then not noted for removal.
    void write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        paths << path;
    }
};

// Sorted, so that callers can compare without regard to the order in the archive. An archive that
// can't be read fails the test and gives an empty list; the check is an EXPECT because ASSERT
// can't be used in a function that returns a value.
QStringList archiveNames(const QString &path)
{
    QStringList names;
    const auto listing = Archive::list(path);
    EXPECT_TRUE(listing) << path.toStdString();
    if (listing) {
        for (const ArchiveEntry &entry : listing->entries)
            names << entry.path;
    }
    names.sort();
    return names;
}

} // namespace

TEST(ContextMenu, TheItemMenuHoldsTheEntriesOfWhatIsChosenInOrder)
{
    TwoPanels panels;
    // With a tool set by hand, the Share entry doesn't depend on what is installed on the machine.
    const QString share = "/bin/true";
    ShareMenu::setEmailToolForTesting(&share);
    struct Case
    {
        const char *name;
        QStringList chosen;
        QStringList expected;
    };
    // Whole menus are compared, so a moved separator fails as well as a missing entry. Viewing and
    // editing need a file among the items: the folder alone lacks them, the mixed choice has them.
    // "Rename…" and "Add to Favorites" are for a single item, the latter for a folder. Titles
    // quote one name but count several: "Compress “a”" against "Compress 3 Items".
    const QList<Case> cases = {
        { "one file", { "a" },
          { "Open", "Open With", "View in Viewer", "View as Tile", "Edit File", "Quick Look", "-", "Copy to Other Panel",
            "Move to Other Panel", "Rename…", "Batch Rename…", "Attributes…", "Checksums…", "Compare Files…", "Duplicate",
            "Compress “a”", "Move to Trash", "-", "Share", "-", "Copy “a”", "Show in File Manager" } },
        { "one folder", { "sub" },
          { "Open", "Open With", "Quick Look", "-", "Copy to Other Panel", "Move to Other Panel", "Rename…",
            "Batch Rename…", "Attributes…", "Checksums…", "Compare Files…", "Duplicate", "Compress “sub”",
            "Move to Trash", "-", "Share", "-", "Copy “sub”", "Show in File Manager", "Add to Favorites" } },
        { "mixed three", { "a", "b", "sub" },
          { "Open", "Open With", "View in Viewer", "View as Tile", "Edit File", "Quick Look", "-", "Copy to Other Panel",
            "Move to Other Panel", "Batch Rename…", "Attributes…", "Checksums…", "Compare Files…", "Duplicate",
            "Compress 3 Items", "Move to Trash", "-", "Share", "-", "Copy 3 Items", "Show in File Manager" } },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The caller owns the menu. It is made for the items passed in, so nothing has to be
        // marked in the panel.
        std::unique_ptr<QMenu> menu(ItemContextMenu::itemMenu(panels.left, itemsNamed(*panels.left, test.chosen)));
        EXPECT_EQ(entries(menu.get()), test.expected);
    }
    // The override holds for the whole process, so it is taken back for the tests that follow.
    ShareMenu::setEmailToolForTesting(nullptr);
}

TEST(ContextMenu, AltShowsTheAlternatesWithTheKeyOfTheirEntryPlusAlt)
{
    TwoPanels panels;
    std::unique_ptr<QMenu> menu(ItemContextMenu::itemMenu(panels.left, itemsNamed(*panels.left, { "a", "b" })));
    EXPECT_EQ(entry(menu.get(), "Copy 2 Items")->keyText(), "Ctrl+C");
    EXPECT_EQ(entry(menu.get(), "Move to Other Panel")->keyText(), "F6");
    // Showing the alternates hides the entries they stand in for, so of each pair one is seen at a
    // time. The two loops below check both sides.
    ActionMenuItem::showAlternates(menu.get(), true);
    const QStringList shown = entries(menu.get());
    for (const char *title : { "Always Open With", "Compress 2 Items in Other Panel", "Delete Permanently…",
                               "Copy 2 Items as Pathname" })
        EXPECT_TRUE(shown.contains(title)) << title;
    for (const char *title : { "Open With", "Compress 2 Items", "Move to Trash", "Copy 2 Items" })
        EXPECT_FALSE(shown.contains(title)) << title;
    // The key is that of the replaced entry with Alt added: Ctrl+C becomes Ctrl+Alt+C.
    EXPECT_EQ(entry(menu.get(), "Copy 2 Items as Pathname")->keyText(), "Ctrl+Alt+C");
    ActionMenuItem::showAlternates(menu.get(), false);
    EXPECT_TRUE(entries(menu.get()).contains("Copy 2 Items"));

    // A panel without a window shows no keys.
    auto alone = makePanel(panels.tree.path("left"));
    std::unique_ptr<QMenu> bare(ItemContextMenu::itemMenu(alone.get(), itemsNamed(*alone, { "a" })));
    EXPECT_EQ(entry(bare.get(), "Copy “a”")->keyText(), "");
    EXPECT_EQ(bare->actions().first()->text(), "Open");
}

TEST(ContextMenu, TheFolderMenuEnablesPasteOnlyForFiles)
{
    TwoPanels panels;
    // Words are put there first, so that whatever an earlier test left on the clipboard can't
    // enable Paste.
    QGuiApplication::clipboard()->setText("only words");
    std::unique_ptr<QMenu> menu(ItemContextMenu::folderMenu(panels.left));
    EXPECT_EQ(entries(menu.get()),
              QStringList({ "New Folder…", "New Terminal Here", "-", "(off) Paste", "(off) Move Item Here", "-",
                            "Show or Hide Hidden Files", "Refresh", "Space Map…", "-", "Add Folder to Favorites",
                            "Show in File Manager" }));
    selectName(*panels.left, "a");
    panels.left->perform(Command::Copy);
    menu.reset(ItemContextMenu::folderMenu(panels.right));
    EXPECT_TRUE(entry(menu.get(), "Paste")->isEnabled());
    entry(menu.get(), "Paste")->trigger();
    ASSERT_TRUE(panels.settled());
    // One item in a folder that was empty: just the copied file arrived.
    EXPECT_EQ(listing(panels.tree.path("right")).size(), 1);
}

TEST(ContextMenu, AFolderIsAddedToTheFavouritesOffTheMainThread)
{
    TwoPanels panels;
    std::unique_ptr<QMenu> menu(ItemContextMenu::folderMenu(panels.left));
    entry(menu.get(), "Add Folder to Favorites")->trigger();
    // The favorite is looked up by the cleaned path, without doubled or trailing slashes.
    const QString folder = QDir::cleanPath(panels.tree.path("left"));
    // trigger() returns before the favorite is written, so the stored list is read again until the
    // folder is in it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Storage::loadFavorites().contains(folder); }, 10000));
    // Storage keeps the favorite beyond this test, so the test removes its own entry.
    ASSERT_TRUE(Storage::removeFavorite(folder).ok());
}

TEST(ContextMenu, ARightClickOnAnUnmarkedRowChoosesItAndEmptySpaceGivesTheFolderMenu)
{
    TwoPanels panels;
    panels.left->model()->setMarked({ panels.tree.path("left/a"), panels.tree.path("left/b") });
    // A marked row keeps the marks: the menu is for both.
    std::unique_ptr<QMenu> menu(ItemContextMenu::menuForRow(panels.left, panels.left->model()->rowOfName("b")));
    EXPECT_TRUE(entry(menu.get(), "Copy 2 Items"));
    // An unmarked row: the marks go, the row is the cursor and the menu is its own.
    menu.reset(ItemContextMenu::menuForRow(panels.left, panels.left->model()->rowOfName("sub")));
    EXPECT_TRUE(panels.left->marked().isEmpty());
    EXPECT_EQ(cursorName(*panels.left), "sub");
    EXPECT_TRUE(entry(menu.get(), "Copy “sub”"));
    // Row 0 is the parent row and -1 is no row, as for a click on empty space. Neither is an item,
    // so both give the folder menu.
    menu.reset(ItemContextMenu::menuForRow(panels.left, 0));
    EXPECT_EQ(menu->objectName(), "folderMenu");
    menu.reset(ItemContextMenu::menuForRow(panels.left, -1));
    EXPECT_EQ(menu->objectName(), "folderMenu");

    // The command opens it under the cursor row: the folder menu on "..".
    menu.reset();
    panels.left->setCursorRow(0);
    panels.left->perform(Command::ContextMenu);
    QMenu *shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The menu built by hand was deleted before the command ran, so it can't be mistaken for
        // the one the command opens.
        shown = panels.left->findChild<QMenu *>("folderMenu");
        return shown && shown->isVisible();
    }, 5000));
    EXPECT_EQ(shown->pos(), *ItemContextMenu::cursorAnchor(panels.left));
    shown->close();

    // The Menu key and Shift+F10 open the item menu of the cursor row.
    for (const auto &[key, modifiers] : { std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier) }) {
        // Events left over from the menu closed in the round before are handled before the next
        // key is sent.
        QApplication::processEvents();
        selectName(*panels.left, "a");
        QTest::keyClick(panels.left->tableView(), key, modifiers);
        QMenu *items = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // The closed menu of an earlier round may still be a child of the panel, so the
            // visible one is taken and not simply the first.
            for (QMenu *candidate : panels.left->findChildren<QMenu *>("itemMenu"))
                items = candidate->isVisible() ? candidate : items;
            return items != nullptr;
        }, 5000));
        EXPECT_TRUE(entry(items, "Copy “a”"));
        // A menu may be deleted when it closes. The QPointer then turns null, so both gone and
        // hidden count as closed.
        QPointer<QMenu> closing(items);
        items->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, 5000));
    }
}

TEST(ContextMenu, OpenWithListsTheDesktopsApplicationsAndAlwaysWritesTheDefault)
{
    TwoPanels panels;
    // The made-up extension gives the file the general type application/octet-stream, which is the
    // type both desktop files below declare.
    panels.tree.file("left/notes.vennadeltest", "x");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("notes.vennadeltest") >= 0; }, 10000));
    WrittenFiles files;
    // Desktop files of the user are looked up in "applications" under the data folder, and the
    // chosen defaults in mimeapps.list under the config folder.
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/";
    const QString type = "application/octet-stream";
    // One application takes a single file (%f) and the other a list (%F); the menu has to offer
    // both kinds.
    files.write(apps + "vennadel-test-hex.desktop",
                "[Desktop Entry]\nType=Application\nName=Hex Looker\nExec=/bin/true %f\nMimeType=" + type.toUtf8() + ";\n");
    files.write(apps + "vennadel-test-other.desktop",
                "[Desktop Entry]\nType=Application\nName=Other Looker\nExec=/bin/true %F\nMimeType=" + type.toUtf8() + ";\n");
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
    // The image/png line has nothing to do with this test's type. It is there to show that a new
    // default leaves other entries alone.
    files.write(list, "[Added Associations]\nimage/png=keep.desktop;\n\n[Default Applications]\n" + type.toUtf8()
                          + "=vennadel-test-other.desktop;\n");

    const FileItems chosen = itemsNamed(*panels.left, { "notes.vennadeltest" });
    EXPECT_EQ(OpenWithMenu::contentType(chosen.first()), type);
    EXPECT_EQ(OpenWithMenu::contentType(itemsNamed(*panels.left, { "sub" }).first()), "inode/directory");
    std::unique_ptr<QMenu> menu(ItemContextMenu::itemMenu(panels.left, chosen));
    QMenu *openWith = entry(menu.get(), "Open With")->menu();
    ASSERT_TRUE(openWith);
    // The applications are read off the main thread: until they arrive the menu says it is looking.
    const QStringList looking = { "(off) " + OpenWithMenu::lookingText(), "-", "Other…" };
    EXPECT_EQ(entries(openWith), looking);
    // The submenu is filled in place, so the same pointer is watched until its entries change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entries(openWith) != looking; }, 10000));
    const QStringList shown = entries(openWith);
    // The shortest possible list has five entries: the default, a separator, Hex Looker, a
    // separator and "Other…". Applications installed on the machine can only add to it.
    ASSERT_GE(shown.size(), 5);
    EXPECT_EQ(shown[0], "Other Looker (default)");
    EXPECT_EQ(shown[1], "-");
    EXPECT_TRUE(shown.contains("Hex Looker"));
    // The default stands at the top and isn't repeated below. The count looks for the exact title,
    // so "Other Looker (default)" isn't included.
    EXPECT_EQ(shown.count("Other Looker"), 0);
    EXPECT_EQ(shown.mid(shown.size() - 2), QStringList({ "-", "Other…" }));

    // Choosing Hex Looker from "Always Open With" makes it the default, and the rest of the list stays.
    QMenu *always = entry(menu.get(), "Always Open With")->menu();
    ASSERT_TRUE(always);
    // This submenu fills on its own and may still be looking when the first one is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry(always, "Hex Looker") != nullptr; }, 10000));
    panels.left->setCursorRow(panels.left->model()->rowOfName("notes.vennadeltest"));
    entry(always, "Hex Looker")->trigger();
    QByteArray written;
    // The file is rewritten some time after trigger(), so it is read afresh on each try. A file
    // that can't be opened counts as empty and is tried again, and what was read last is shown if
    // the wait fails.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QFile file(list);
        written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return written.contains("=vennadel-test-hex.desktop;");
    }, 10000)) << written.constData();
    // The new line follows directly after the section's heading, so it took the place of the old
    // default and wasn't added beside it.
    EXPECT_TRUE(written.contains("[Default Applications]\n" + type.toUtf8() + "=vennadel-test-hex.desktop;\n"));
    EXPECT_TRUE(written.contains("image/png=keep.desktop;"));
    EXPECT_FALSE(written.contains("vennadel-test-other"));
    // Read back through the menu's own lookup, the new default comes first.
    EXPECT_EQ(OpenWithMenu::list(type).applications.first().desktopId, "vennadel-test-hex.desktop");
}

TEST(ContextMenu, CompressionWritesAZipOfExactlyTheChosenNamesUnderTheNextFreeName)
{
    TwoPanels panels;
    // Command-line archivers can take "-T" for an option and "@b" for a file with a list of names.
    // Both must be stored as plain names.
    panels.tree.file("left/-T", "t");
    panels.tree.file("left/@b", "at");
    panels.tree.file("left/sub/inside", "i");
    // Several items are packed as "Archive.zip". As that name is taken, the next one must be
    // "Archive 2.zip".
    panels.tree.file("left/Archive.zip", "taken");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("@b") >= 0; }, 10000));

    PanelCompression::start(panels.left, itemsNamed(*panels.left, { "a", "-T", "@b" }));
    // The progress is there as soon as start() returns, so waiting for it to vanish can't succeed
    // before the work has begun.
    EXPECT_TRUE(panels.left->progressText().has_value());
    // The work is over when the progress is gone and the cursor stands on the new archive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.left->progressText() && cursorName(*panels.left) == "Archive 2.zip"; }, 20000));
    EXPECT_EQ(panels.tree.read("left/Archive.zip"), "taken");
    // In sorted order "-" comes before "@" and "@" before the letters.
    EXPECT_EQ(archiveNames(panels.tree.path("left/Archive 2.zip")), QStringList({ "-T", "@b", "a" }));

    // One folder, into the other panel: the folder itself is the root.
    PanelCompression::startInOtherPanel(panels.left, itemsNamed(*panels.left, { "sub" }));
    // A single item lends the archive its name, and the cursor that moves to it is the other
    // panel's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cursorName(*panels.right) == "sub.zip"; }, 20000));
    EXPECT_EQ(archiveNames(panels.tree.path("right/sub.zip")), QStringList({ "sub", "sub/inside" }));
    // Nothing hidden is left behind.
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList({ "sub.zip" }));

    // A failure leaves nothing.
    EXPECT_FALSE(PanelCompression::compress(panels.tree.path("left"), { "missing" }, panels.tree.path("right")));
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList({ "sub.zip" }));
}

TEST(ContextMenu, CompressionStoresNamesThatAreNotUtf8AsTheirBytesWhereOtherProgramsReadThem)
{
    TwoPanels panels;
    // The first is "café" in Latin-1 and not valid UTF-8, the second is the same word in UTF-8,
    // and the third has bytes that never occur in UTF-8. The first two may look alike but must
    // stay two entries.
    const QList<QByteArray> names = { "caf\xE9", "caf\xC3\xA9", "\xFF\xFE" };
    for (const QByteArray &name : names)
        panels.tree.file(NativePath::decode("left/named/" + name), "data " + name);
    // Unlike start(), compress() takes plain folders and names and has finished when it returns,
    // so nothing has to be waited for.
    const Result<QString> made =
        PanelCompression::compress(panels.tree.path("left"), { "named" }, panels.tree.path("right"));
    ASSERT_TRUE(made) << made.error().text().toStdString();
    QStringList expected { "named" };
    for (const QByteArray &name : names)
        expected.append(NativePath::decode("named/" + name));
    expected.sort();
    EXPECT_EQ(archiveNames(*made), expected);
    // Python's zipfile refuses a zip whose names are flagged as UTF-8 but are not; it reads this one whole, the
    // UTF-8 name as UTF-8.
    QProcess python;
    // Names are printed as hex, one to a line, so that odd characters can't upset the output or
    // its splitting.
    python.start("python3", { "-c",
                              "import sys, zipfile\n"
                              "for n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n.encode('utf-8', 'replace').hex())",
                              *made });
    // Without Python only this second half is skipped; the archive has already been checked with
    // our own reader.
    if (!python.waitForStarted(10000))
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QList<QByteArray> listed = python.readAllStandardOutput().split('\n');
    // With three names that makes five parts: four printed lines and the empty rest after the last
    // line break.
    EXPECT_EQ(listed.size(), names.size() + 2); // the folder, the names and the last line break
    EXPECT_TRUE(listed.contains(QByteArray("named/caf\xC3\xA9").toHex()));
}

TEST(ContextMenu, ShareSaysWhatTheDesktopCanDo)
{
    // A pointer to a null string stands for a desktop without the tool, whereas a null pointer
    // ends the override.
    const QString none;
    ShareMenu::setEmailToolForTesting(&none);
    // The paths need not exist, as nothing is sent. The flag tells whether the items can be sent
    // as files; it is false for the folder below.
    std::unique_ptr<QAction> nothing(ShareMenu::make({ "/x/a" }, true, nullptr, nullptr));
    ASSERT_TRUE(nothing->menu());
    ASSERT_EQ(nothing->menu()->actions().size(), 1);
    EXPECT_FALSE(nothing->menu()->actions().first()->isEnabled());
    EXPECT_TRUE(nothing->menu()->actions().first()->text().contains("xdg-email"));

    const QString tool = "/usr/bin/xdg-email";
    ShareMenu::setEmailToolForTesting(&tool);
    // Each path has its own "--attach" and is an argument by itself, so the space in "a b" needs
    // no quotes.
    EXPECT_EQ(ShareMenu::emailArguments({ "/x/a b", "/x/-c" }),
              QStringList({ tool, "--attach", "/x/a b", "--attach", "/x/-c" }));
    std::unique_ptr<QAction> folders(ShareMenu::make({ "/x/dir" }, false, nullptr, nullptr));
    // The second line can't be chosen either: it is there to say why Email is off.
    EXPECT_EQ(entries(folders->menu()), QStringList({ "(off) Email", "(off) Only files can be sent, not folders." }));
    ShareMenu::setEmailToolForTesting(nullptr);
}

TEST(ContextMenu, InSearchResultsTheFolderMenuIsRefreshAloneAndOneHitCanBeShownInItsFolder)
{
    TwoPanels panels;
    panels.tree.file("left/sub/deep.txt", "d");
    FilePanelTile *panel = panels.left;
    // The two hits lie in different folders, so the panel shows a list that isn't the content of
    // any one folder.
    panel->showSearchResults({ SearchResult(panels.tree.path("left/sub/deep.txt"), std::nullopt,
                                            QStringLiteral("deep.txt"), false, 1, {}, {}),
                               SearchResult(panels.tree.path("left/a"), std::nullopt, QStringLiteral("a"), false, 1,
                                            {}, {}) },
                             SearchCriteria(), panels.tree.path("left"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading() && panel->model()->allItems().size() == 2; }, 10000));
    std::unique_ptr<QMenu> menu(ItemContextMenu::folderMenu(panel));
    // Paste, New Folder and the like need a folder to act on, which a list of hits doesn't have.
    EXPECT_EQ(entries(menu.get()), QStringList{ "Refresh" });

    menu.reset(ItemContextMenu::itemMenu(panel, itemsNamed(*panel, { "deep.txt", "a" })));
    EXPECT_FALSE(entry(menu.get(), "Show in Enclosing Folder")) << "only for one chosen item";
    menu.reset(ItemContextMenu::itemMenu(panel, itemsNamed(*panel, { "deep.txt" })));
    const QStringList shown = entries(menu.get());
    const qsizetype quickLook = shown.indexOf("Quick Look");
    // The position is checked before at() is called, because an index outside the list would end
    // the whole test program instead of failing this test.
    ASSERT_GE(quickLook, 0);
    ASSERT_LT(quickLook + 1, shown.size());
    EXPECT_EQ(shown.at(quickLook + 1), "Show in Enclosing Folder");
    entry(menu.get(), "Show in Enclosing Folder")->trigger();
    // The panel leaves the results and loads the hit's folder. Only when both are done do the
    // directory and the cursor say anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading() && !panel->searchResults(); }, 10000));
    EXPECT_EQ(panel->directory(), panels.tree.path("left/sub"));
    EXPECT_EQ(cursorName(*panel), "deep.txt");

    // In a plain folder the entry is not offered.
    menu.reset(ItemContextMenu::itemMenu(panel, itemsNamed(*panel, { "deep.txt" })));
    EXPECT_FALSE(entry(menu.get(), "Show in Enclosing Folder"));
}

TEST(ContextMenu, CompressInOtherPanelNeedsAnOtherPanelThatShowsAFolder)
{
    TwoPanels panels;
    panels.tree.file("found/hit.txt", "h");
    // The right panel was started from "right" but shows hits, so it must not count as a place to
    // put the archive.
    panels.right->showSearchResults({ SearchResult(panels.tree.path("found/hit.txt"), std::nullopt,
                                                   QStringLiteral("hit.txt"), false, 1, {}, {}) },
                                    SearchCriteria(), panels.tree.path("right"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.right->isLoading() && panels.right->searchResults(); }, 10000));
    PanelCompression::startInOtherPanel(panels.left, itemsNamed(*panels.left, { "a" }));
    ASSERT_TRUE(panels.settled());
    // The refusal comes as a toast and not as a message box, so no answer is needed.
    QWidget *toast = Toast::current();
    ASSERT_NE(toast, nullptr);
    QStringList texts;
    // The texts of all labels are collected, so the test doesn't depend on how the toast is laid
    // out.
    for (const QLabel *label : toast->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("There's no other file panel with a folder to compress into.")) << texts.join('|').toStdString();
    // Neither folder gained a file: the archive isn't put beside the source instead.
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList{});
    EXPECT_EQ(listing(panels.tree.path("left")), (QStringList{ "a", "b", "sub" }));
}
