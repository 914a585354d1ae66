/*
 * Runs real shell scripts in a terminal view, waits for them, and reads back what they left on the
 * screen or on disk. A test starts with runScript, may send input while the script runs, and calls
 * waitFinished before it checks the final screen. The file helpers encode paths with NativePath
 * first, so they also reach names that are not valid UTF-8. FakeHost takes the window's place for
 * a tile and records what the tile reports.
 */
#pragma once

#include "Base/NativePath.h"
#include "Terminal/TerminalView.h"
#include "Tiles/TileHost.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

namespace TerminalTest {

// A terminal view, shown offscreen, running `script` with /bin/sh in `directory`.
inline std::unique_ptr<TerminalView> runScript(const QString &script, const QSize &size = {640, 320},
                                               const QString &directory = QStringLiteral("/"))
{
    auto view = std::make_unique<TerminalView>();
    // Size and exposure come before the start, so that the rows and columns are settled when the
    // script begins.
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    Pty::Launch launch;
    launch.program = "/bin/sh";
    // The first entry is the program's own name, argv[0], not an argument to it.
    launch.arguments = {"sh", "-c", script.toUtf8()};
    // A fixed environment keeps the results independent of the locale and PATH of whoever runs the
    // tests.
    launch.environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
    launch.directory = NativePath::encode(directory);
    EXPECT_TRUE(view->start(launch));
    return view;
}

// The spy sees only what is emitted after it is made, so call this while the end of the script is
// still to be delivered. It gives up after 20 seconds and returns false.
inline bool waitFinished(TerminalView &view)
{
    QSignalSpy finished(&view, &TerminalView::finished);
    return finished.count() > 0 || finished.wait(20000);
}

// A row must equal the text as a whole, so a command line that merely contains the word does not
// match. Rows in the scroll-back are not searched.
inline bool screenHas(const TerminalView &view, const QString &text)
{
    for (int row = 0; row < view.rows(); ++row)
        if (view.lineText(row) == text)
            return true;
    return false;
}

// A file that cannot be opened gives the same empty result as an empty one; use fileExists to tell
// them apart. It reads until nothing more comes instead of asking for the size, because files in
// /proc report a size of 0.
inline QByteArray readFile(const QString &path)
{
    QByteArray contents;
    const int fd = ::open(NativePath::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return contents;
    char buffer[4096];
    ssize_t length;
    while ((length = ::read(fd, buffer, sizeof buffer)) > 0)
        contents.append(buffer, length);
    ::close(fd);
    return contents;
}

inline bool fileExists(const QString &path)
{
    return ::access(NativePath::encode(path).constData(), F_OK) == 0;
}

// What a window would do for the tile: it records the notices and closes tiles on request.
class FakeHost : public QObject, public TileHost
{
public:
    VennadelConfig configuration;
    // Notices are kept in order and with repeats, so a test can check that exactly one came.
    QList<TileID> changed;
    QList<TileID> closed;
    QStringList viewed;

    QObject *hostObject() override { return this; }
    const VennadelConfig &config() const override { return configuration; }
    const QHash<KeyStroke, Command> &commandKeymap() const override { return m_commands; }
    const QHash<KeyStroke, UserCommand> &userCommandKeymap() const override { return m_userCommands; }
    TransferQueue *transfers() override { return nullptr; }
    void run(const UserCommand &, FilePanelTile *) override {}
    void perform(TileAction) override {}
    FilePanelTile *previousFilePanel(const TileID &) override { return nullptr; }
    void openViewer(const QString &path, std::optional<ViewerPlacement>, const QString &) override { viewed.append(path); }
    void registerUndo(const UndoableOperation &) override {}
    void showGoTo(QWidget *) override {}
    void tileDidShowLocation(const TileID &) override {}
    void cursorDidMove(FilePanelTile *) override {}
    void tileDidChange(const TileID &tile) override { changed.append(tile); }
    // The request is only recorded and the tile lives on, so a test can still question it
    // afterwards.
    void closeTile(TileID tile) override { closed.append(tile); }
    void focusTile(const TileID &) override {}
    void changeSettings(const QJsonObject &, std::function<void(const Result<void> &)>) override {}

private:
    QHash<KeyStroke, Command> m_commands;
    QHash<KeyStroke, UserCommand> m_userCommands;
};

} // namespace TerminalTest
