/*
 * Drives a single panel and reads its state back as plain names, so that tests can compare string
 * lists. makePanel comes first and returns once the listing has ended or its wait has run out; the
 * readers then go through the panel's model, and the key helpers send input to its table view.
 */
#pragma once

#include "Base/NativePath.h"
#include "Layout/TileID.h"
#include "Panel/FileListModel.h"
#include "Panel/FilePanelTile.h"
#include "Panel/FileTableView.h"
#include "Support/TempTree.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

namespace PanelTest {

// A panel on a real folder, shown offscreen, listed.
inline std::unique_ptr<FilePanelTile> makePanel(const QString &folder, std::optional<FileSort> sort = {},
                                                std::optional<PanelView> view = {})
{
    // The panel gets no parent, so the caller's unique_ptr is its sole owner. The waits only
    // record a failure: after 30 seconds the panel is returned even if it is still loading.
    auto panel = std::make_unique<FilePanelTile>(TileID::make(), folder, sort, view);
    panel->resize(700, 500);
    panel->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isLoading(); }, 30000));
    return panel;
}

inline QStringList shownNames(const FilePanelTile &panel)
{
    QStringList names;
    const FileListModel *model = panel.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const FileItem *item = model->item(row);
        // A row without an item stands for the parent folder entry.
        names.append(item ? item->name : QStringLiteral(".."));
    }
    return names;
}

inline QString cursorName(const FilePanelTile &panel)
{
    const FileItem *item = panel.model()->item(panel.cursorRow());
    // Three outcomes: the item's name, ".." for a valid row without an item, and a null string
    // when the cursor row is negative.
    return item ? item->name : (panel.cursorRow() >= 0 ? QStringLiteral("..") : QString());
}

inline QStringList names(const FileItems &items)
{
    QStringList list;
    for (const FileItem &item : items)
        list.append(item.name);
    return list;
}

inline QStringList markedNames(const FilePanelTile &panel)
{
    QStringList list;
    // Keeps what follows the last slash: "/tmp/d/a" gives "a". The result is sorted, so tests need
    // not know the order in which marked() lists paths.
    for (const QString &path : panel.marked())
        list.append(path.mid(path.lastIndexOf('/') + 1));
    list.sort();
    return list;
}

inline void selectName(FilePanelTile &panel, const QString &name)
{
    const int row = panel.model()->rowOfName(name);
    // A missing name ends only this helper; the calling test goes on with the cursor where it was.
    ASSERT_GE(row, 0) << name.toStdString();
    panel.setCursorRow(row);
}

// Many empty files, fast: "<prefix><n>" for n in 0 ..< count.
inline void makeEmptyFiles(const QString &folder, const QString &prefix, int count)
{
    const QByteArray base = NativePath::encode(folder) + '/' + prefix.toUtf8();
    for (int i = 0; i < count; ++i) {
        // Without O_EXCL or O_TRUNC, a file that exists already is kept with its contents. A
        // failed open is skipped silently, so the folder must exist beforehand.
        const int fd = ::open((base + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

inline void key(FilePanelTile &panel, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to the table view inside the panel, not to the panel widget itself.
    QTest::keyClick(panel.tableView(), key, modifiers);
}

inline void type(FilePanelTile &panel, const QString &text)
{
    QTest::keyClicks(panel.tableView(), text);
}

} // namespace PanelTest
