#pragma once

#include "Tiles/Tile.h"

#include "Pty.h"
#include "Tiles/TileHost.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QLabel;
class TerminalView;
class VennadelConfig;

// A terminal tile: the user's login shell on a pseudo-terminal, started in the tile's folder. The tile follows
// the shell's folder (from its current-folder reports, else from the system's record of the shell's folder) and
// types a change of folder into it only while the shell itself holds the terminal. When the shell ends, the tile
// asks its window to close it.
class TerminalTile : public Tile
{
    Q_OBJECT

public:
    // Never fails: a shell that cannot run leaves the tile with a terminal that says why.
    TerminalTile(const TileID &id, const QString &directory, TileHost *host, QWidget *parent = nullptr);
    ~TerminalTile() override;

    TileState::Kind kind() const override { return TileState::Kind::Terminal; }
    TileID id() const override { return m_id; }
    QString directory() const override { return m_directory; }
    TileState state() const override;
    void focus() override;
    void close() override;
    bool isClosed() const { return m_closed; }

    // The view the shell runs in; text sent to it with `sendText` reaches the shell as typed.
    TerminalView *terminal() const { return m_terminal; }

    // Types a change of folder to `path` (lossless form) into the shell: false, typing nothing, when no shell
    // runs or a program holds the terminal, or when the path holds a control character other than a line break
    // (which the terminal or the line editor would act on); true otherwise, also when the path is the tile's
    // folder already (then nothing is typed).
    bool changeDirectory(const QString &path);

    // Opens a hyperlink Ctrl+clicked in the terminal: a web address in the desktop's browser; a file of this
    // machine with its default application, a folder in the other file panel, and a program, launcher or other
    // file that would run when opened in the viewer instead. Nothing is ever run.
    void openLink(const QUrl &url);
    // The program's title for the terminal (OSC 0 or 2), else empty. It is not the window's title.
    QString title() const;
    // The line shown above the terminal while the shell waits on a folder that does not answer, or after it could
    // not enter its folder (it then runs in the home folder); empty when none is shown.
    QString notice() const;

    // The font and colours of a configuration (the window calls it when the configuration changes).
    void applyConfig(const VennadelConfig &config);

    WeakTileHost host;

    // The shell: $SHELL, else the user's shell from the password database, else /bin/sh.
    static QByteArray shell();
    // What the shell is started with: argv[0] "-" and the shell's name (a login shell), the environment the
    // terminal needs and the session's own variables, in `directory`.
    // Makes the character type of a child's environment UTF-8 (the terminal's own), keeping the other
    // categories; an environment already in UTF-8 is left alone.
    static void ensureUtf8CharacterType(QList<QByteArray> &environment);
    static Pty::Launch launch(const QByteArray &shell, const QString &directory);
    // The command line typed for a change of folder, between the line clearing and the carriage return; none
    // for a path that cannot be typed safely. Fish quotes differently from the POSIX shells; shells without a
    // `builtin` command get `command cd`.
    static std::optional<QByteArray> changeDirectoryCommand(const QString &path, const QByteArray &shell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNotice(const QString &text);
    void directoryFailed(int error, bool inHome);
    void directoryReported(const QString &text);
    void shellEnded();
    void checkShellFolder();
    void setDirectory(const QString &path);

    TileID m_id;
    QString m_directory;
    TerminalView *m_terminal = nullptr;
    QLabel *m_notice = nullptr;
    QTimer m_waitNotice;
    QByteArray m_shell;
    bool m_closed = false;
    bool m_reportsFolder = false; // the shell announces its folder itself
    QTimer m_folderCheck;
    quint64 m_folderGeneration = 0;
    QString m_typedDirectory; // the folder typed last, while the shell may not have reached it yet
    qint64 m_typedAt = 0;
};
