/*
 * Runs the panel's Copy, Paste and Copy Paths commands against the real Qt clipboard and checks
 * the bytes written there, the way they are read back and the files that end up on disk. A command
 * goes in through perform() on one panel, and PanelDragData tells what the clipboard's forms mean.
 * The clipboard is shared by the whole process, so a test fills it before it relies on its
 * content. The archive test uses neither panels nor clipboard and hands PanelDragData::read a mime
 * object of its own.
 */
#include "Support/App/DropTestSupport.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Panel/ItemActions/PanelDragData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

using namespace PanelTest;
using DropTest::listing;
using DropTest::TwoPanels;

namespace {

// The path's bytes are percent-encoded as they are, so a name that isn't UTF-8 survives: the byte
// E9 becomes %E9.
QByteArray encodedUrl(const QString &path)
{
    return FileUrl::fromPath(path).toEncoded();
}

// The keys are MIME types and the values their raw bytes, which lets a test imitate exactly what
// another program writes.
void putOnClipboard(const QHash<QString, QByteArray> &forms)
{
    // setMimeData() hands this object to the clipboard, which deletes it, so it must not be
    // deleted or live on the stack here.
    auto *data = new QMimeData;
    for (auto it = forms.begin(); it != forms.end(); ++it)
        data->setData(it.key(), it.value());
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

TEST(Clipboard, CopyWritesTheFormsOtherFileManagersPasteWithTheNamesBytesExact)
{
    TwoPanels panels;
    // A lone E9 byte is Latin-1 for "é" but not valid UTF-8, so a detour through ordinary text
    // would lose it.
    const QString odd = NativePath::decode("caf\xE9");
    panels.tree.file("left/" + odd, "bytes");
    panels.left->load();
    // The new row can show up after load() has returned, and it has to be in the model before it
    // is marked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName(odd) >= 0; }, 10000));
    const QString a = panels.tree.path("left/a");
    const QString cafe = panels.tree.path("left/" + odd);
    panels.left->model()->setMarked({ a, cafe });
    panels.left->perform(Command::Copy);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QByteArray cafeUrl = encodedUrl(cafe);
    EXPECT_TRUE(cafeUrl.endsWith("/caf%E9")) << cafeUrl.constData();
    // A URI list ends each line with CRLF, the last one too.
    EXPECT_EQ(data->data("text/uri-list"), encodedUrl(a) + "\r\n" + cafeUrl + "\r\n");
    // This form puts the verb on the first line, separates with a bare LF and has no line break at
    // the end.
    EXPECT_EQ(data->data("x-special/gnome-copied-files"), "copy\n" + encodedUrl(a) + "\n" + cafeUrl);
    // The KDE marker says that the files were cut, so a copy must leave it out.
    EXPECT_FALSE(data->hasFormat("application/x-kde-cutselection"));
    // Text is the one form with the byte escaped.
    EXPECT_EQ(data->text(), a + "\n" + NativePath::displayText(cafe));
    EXPECT_TRUE(data->text().endsWith("caf\\xE9"));
    // And what we wrote reads back exactly.
    EXPECT_EQ(PanelDragData::read(data).paths, QStringList({ a, cafe }));
}

TEST(Clipboard, PasteTakesWhatTheDesktopsFileManagersWriteAndMovesWhatTheyCut)
{
    struct Case
    {
        const char *name;
        // A function and not a fixed value, because the URL is known only once the case has its
        // own file tree.
        std::function<QHash<QString, QByteArray>(const QByteArray &url)> forms;
        bool moves;
    };
    // The forms differ in their details on purpose: the GNOME cut ends with a line break and the
    // GNOME copy doesn't, the URI list starts with a comment line that has to be skipped, and the
    // plain path is no URL at all.
    const QList<Case> cases = {
        { "GNOME copy", [](const QByteArray &url) { return QHash<QString, QByteArray>{ { "x-special/gnome-copied-files", "copy\n" + url } }; }, false },
        { "GNOME cut", [](const QByteArray &url) { return QHash<QString, QByteArray>{ { "x-special/gnome-copied-files", "cut\n" + url + "\n" } }; }, true },
        { "KDE cut", [](const QByteArray &url) { return QHash<QString, QByteArray>{ { "text/uri-list", url + "\r\n" }, { "application/x-kde-cutselection", "1" } }; }, true },
        { "URI list", [](const QByteArray &url) { return QHash<QString, QByteArray>{ { "text/uri-list", "# comment\r\n" + url + "\r\n" } }; }, false },
        { "plain path", [](const QByteArray &url) { return QHash<QString, QByteArray>{ { "text/plain", QUrl::fromEncoded(url).toLocalFile().toUtf8() } }; }, false },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets new panels, since a cut takes "left/a" away.
        TwoPanels panels;
        putOnClipboard(test.forms(encodedUrl(panels.tree.path("left/a"))));
        panels.right->perform(Command::Paste);
        ASSERT_TRUE(panels.settled());
        EXPECT_EQ(panels.tree.read("right/a"), "a");
        EXPECT_EQ(panels.tree.exists("left/a"), !test.moves);
        // A cut is pasted once: the clipboard no longer names the moved file.
        if (test.moves) {
            EXPECT_FALSE(PanelDragData::hasFiles(QGuiApplication::clipboard()->mimeData()));
        }
    }
}

TEST(Clipboard, RemoteUrlsAreRefusedWithAMessageAndTextIsNoFile)
{
    TwoPanels panels;
    putOnClipboard({ { "text/uri-list", "https://example.org/a.txt\r\n" } });
    panels.right->perform(Command::Paste);
    QMessageBox *box = panels.host.box("panelMessage");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "These items can't be copied here.");
    EXPECT_TRUE(box->informativeText().contains("https://example.org/a.txt"));
    // perform() came back with the box still open, so its texts can be read before it is answered.
    CommanderTest::Host::answer(box, "OK");
    EXPECT_TRUE(panels.host.queue.isEmpty());

    putOnClipboard({ { "text/plain", "just some words" } });
    // Text counts as files when it is a path, as in the "plain path" case above, but not when it
    // is mere words.
    EXPECT_FALSE(PanelDragData::hasFiles(QGuiApplication::clipboard()->mimeData()));
    panels.right->perform(Command::Paste);
    EXPECT_TRUE(panels.host.queue.isEmpty());
    EXPECT_EQ(listing(panels.tree.path("right")), QStringList());
}

TEST(Clipboard, CopyPathsPutsTheChosenPathsOnLinesAsTextOnly)
{
    TwoPanels panels;
    const QString a = panels.tree.path("left/a");
    const QString b = panels.tree.path("left/b");
    panels.left->model()->setMarked({ a, b });
    panels.left->perform(Command::CopyPaths);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), a + "\n" + b);
    EXPECT_FALSE(data->hasUrls());
    // A list of paths as text must not pass for a copy of files made by a panel.
    EXPECT_FALSE(PanelDragData::read(data).fromUs);

    // Nothing chosen (the cursor on the parent row): the clipboard stays.
    panels.left->model()->setMarked({});
    // With no marks the cursor's row would be the choice, and row 0 is the parent row, which can't
    // be chosen.
    panels.left->setCursorRow(0);
    panels.left->perform(Command::CopyPaths);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), a + "\n" + b);
}

TEST(Clipboard, ArchiveEntriesAreNeverAskedForTheirFileList)
{
    // Their URI list is made by extracting them: reading must not ask for it.
    class Counting : public QMimeData
    {
    public:
        // Mutable because retrieveData() is const.
        mutable int asked = 0;
        QStringList formats() const override { return { PanelDragData::archiveItemsType, "text/uri-list" }; }
        bool hasFormat(const QString &type) const override { return formats().contains(type); }

    protected:
        // QMimeData's own getters, such as data() and urls(), fetch their content through this
        // method, so the count doesn't depend on which of them a reader calls.
        QVariant retrieveData(const QString &type, QMetaType) const override
        {
            if (type == "text/uri-list")
                ++asked;
            // A real URL is returned, so a reader that took the list would also give itself away
            // by a path in the contents.
            return QByteArray("file:///x\r\n");
        }
    };
    Counting data;
    const PanelDragData::Contents contents = PanelDragData::read(&data);
    EXPECT_TRUE(contents.archiveItems);
    EXPECT_TRUE(contents.paths.isEmpty());
    EXPECT_EQ(data.asked, 0);
}
