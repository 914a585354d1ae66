#include "TerminalTile.h"

#include "Base/Background.h"
#include "Desktop/ItemOpener.h"
#include "Panel/FilePanelTile.h"
#include "TerminalColors.h"
#include "TerminalFont.h"
#include "TerminalView.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Config/Theme.h"
#include "Config/UserCommand.h"
#include "Config/VennadelConfig.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QProcessEnvironment>
#include <QSysInfo>

#include <clocale>
#include <QUrl>
#include <QVBoxLayout>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// How long after a typed change of folder the system's record may still show the folder before it.
constexpr qint64 typedGrace = 2000;
constexpr int folderCheckDelay = 300;
// How long the shell may take to enter its folder before the tile says that the folder does not answer.
constexpr int waitNoticeDelay = 500;

QString standardized(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QByteArray shellName(const QByteArray &shell)
{
    const qsizetype slash = shell.lastIndexOf('/');
    return slash < 0 ? shell : shell.mid(slash + 1);
}

// The length of the UTF-8 sequence at `at` (1 for ASCII), or 0 when the byte there starts none: a stray
// continuation byte, an overlong or cut-off sequence, a surrogate or a value past U+10FFFF.
qsizetype utf8Length(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return quint8(bytes.at(i)); };
    const quint8 lead = byte(at);
    if (lead < 0x80)
        return 1;
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                                  ? 4
                                                                                              : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    const quint8 second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
        || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

bool isUtf8Text(const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = utf8Length(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// A name whose bytes are not all UTF-8, quoted so that only ASCII and whole UTF-8 characters go to the terminal:
// a shell's line editor takes a stray byte typed at it for part of a key (the command reaches it typed rather
// than pasted when the shell has only just finished a command). The stray bytes become octal escapes inside
// $'...' for the ksh family, or \xHH between closed quotes for fish.
QByteArray withStrayBytesEscaped(const QByteArray &bytes, bool fish)
{
    QByteArray out = fish ? "'" : "$'";
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = utf8Length(bytes, at);
        if (length == 0) {
            const quint8 stray = quint8(bytes.at(at));
            out += fish ? "'\\x" + QByteArray::number(stray, 16).rightJustified(2, '0') + '\''
                        : '\\' + QByteArray::number(stray, 8).rightJustified(3, '0');
            ++at;
            continue;
        }
        const char c = bytes.at(at);
        if (c == '\\' || c == '\'')
            out += '\\';
        if (!fish && c == '\n')
            out += "\\n";
        else
            out += bytes.mid(at, length);
        at += length;
    }
    return out + '\'';
}

} // namespace

TerminalTile::TerminalTile(const TileID &id, const QString &directory, TileHost *host, QWidget *parent)
    : Tile(parent)
    , host(host)
    , m_id(id)
    , m_directory(directory.isEmpty() ? QDir::homePath() : directory)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("terminalNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setContentsMargins(8, 4, 8, 4);
    m_notice->setAutoFillBackground(true);
    m_notice->setBackgroundRole(QPalette::ToolTipBase);
    m_notice->setForegroundRole(QPalette::ToolTipText);
    m_notice->hide();
    layout->addWidget(m_notice);
    m_terminal = new TerminalView(this);
    layout->addWidget(m_terminal);
    m_terminal->installEventFilter(this);
    setFocusProxy(m_terminal);
    resize(400, 300);

    applyConfig(host ? host->config() : VennadelConfig());
    connect(m_terminal, &TerminalView::directoryReported, this, &TerminalTile::directoryReported);
    connect(m_terminal, &TerminalView::finished, this, &TerminalTile::shellEnded);
    connect(m_terminal, &TerminalView::bell, this, [] { QApplication::beep(); });
    connect(m_terminal, &TerminalView::linkActivated, this, &TerminalTile::openLink);
    m_folderCheck.setSingleShot(true);
    m_folderCheck.setInterval(folderCheckDelay);
    connect(&m_folderCheck, &QTimer::timeout, this, &TerminalTile::checkShellFolder);
    connect(m_terminal, &TerminalView::outputArrived, this, [this] {
        if (!m_reportsFolder && !m_folderCheck.isActive())
            m_folderCheck.start();
    });

    // The shell enters the folder itself: on a mount that does not answer that takes as long as the mount, and
    // the tile says so meanwhile.
    m_waitNotice.setSingleShot(true);
    m_waitNotice.setInterval(waitNoticeDelay);
    connect(&m_waitNotice, &QTimer::timeout, this, [this] {
        if (m_terminal->pty() && !m_terminal->pty()->hasStarted())
            showNotice(tr("“%1” does not answer. The shell starts there once it does; close the tile to give up.")
                           .arg(NativePath::displayText(m_directory)));
    });
    connect(m_terminal, &TerminalView::started, this, [this] {
        m_waitNotice.stop();
        if (!m_terminal->pty() || !m_terminal->pty()->execFailed())
            showNotice(QString());
    });
    connect(m_terminal, &TerminalView::directoryFailed, this, &TerminalTile::directoryFailed);

    m_shell = shell();
    if (m_terminal->start(launch(m_shell, m_directory)))
        m_waitNotice.start();
}

TerminalTile::~TerminalTile()
{
    if (!m_closed)
        close();
}

TileState TerminalTile::state() const
{
    return TileState::terminal(m_directory);
}

void TerminalTile::focus()
{
    // In a window not shown yet this marks the view to get the keyboard once the window is active.
    m_terminal->setFocus(Qt::OtherFocusReason);
}

void TerminalTile::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_folderCheck.stop();
    ++m_folderGeneration;
    disconnect(m_terminal, nullptr, this, nullptr);
    m_terminal->terminate();
}

void TerminalTile::applyConfig(const VennadelConfig &config)
{
    const QFont font = TerminalFont::font(config);
    if (font != m_terminal->font())
        m_terminal->setFont(font);
    m_terminal->apply(TerminalColors::make(Theme::named(config.theme), QApplication::palette()));
}

QByteArray TerminalTile::shell()
{
    const QByteArray fromEnvironment = qgetenv("SHELL");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_shell && *entry->pw_shell)
        return QByteArray(entry->pw_shell);
    return QByteArrayLiteral("/bin/sh");
}

Pty::Launch TerminalTile::launch(const QByteArray &shell, const QString &directory)
{
    Pty::Launch launch;
    launch.program = shell;
    launch.arguments = {"-" + shellName(shell)};
    launch.directory = NativePath::encode(directory);
    QList<QByteArray> &environment = launch.environment;
    environment.append("TERM=xterm-256color");
    environment.append("COLORTERM=truecolor");
    // The session's variables a login shell does not make again: without them programs in the terminal find
    // neither the display, the session bus nor the ssh agent. PATH and SHELL are the login shell's to set.
    static const QList<QByteArray> passed = {"LOGNAME", "USER", "HOME", "DISPLAY", "WAYLAND_DISPLAY",
                                             "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SSH_AUTH_SOCK",
                                             "LANGUAGE"};
    bool hasLang = false;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray variable(*entry);
        const qsizetype equals = variable.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray name = variable.left(equals);
        if (passed.contains(name) || name.startsWith("XDG_") || name.startsWith("LC_") || name == "LANG") {
            environment.append(variable);
            hasLang = hasLang || name == "LANG";
        }
    }
    if (!hasLang)
        environment.append("LANG=C.UTF-8");
    ensureUtf8CharacterType(environment);
    return launch;
}

void TerminalTile::ensureUtf8CharacterType(QList<QByteArray> &environment)
{
    // The terminal reads and writes UTF-8: a shell in another character type would turn the bytes of a name
    // that is not ASCII into other keys (readline's meta conversion in the C locale). The character type is what
    // LC_ALL, else LC_CTYPE, else LANG names; the other categories (messages, numbers) stay as they are.
    // The value of a variable; empty when it is missing or empty (both mean "not set" here).
    const auto valueOf = [&](const QByteArray &name) {
        for (const QByteArray &entry : std::as_const(environment))
            if (entry.startsWith(name + '='))
                return entry.mid(name.size() + 1);
        return QByteArray();
    };
    const auto isUtf8 = [](const QByteArray &value) {
        const QByteArray lower = value.toLower();
        return lower.contains("utf-8") || lower.contains("utf8");
    };
    const auto remove = [&](const QByteArray &name) {
        environment.removeIf([&](const QByteArray &entry) { return entry.startsWith(name + '='); });
    };
    const QByteArray all = valueOf("LC_ALL");
    QByteArray type = all;
    if (type.isEmpty())
        type = valueOf("LC_CTYPE");
    if (type.isEmpty())
        type = valueOf("LANG");
    if (isUtf8(type))
        return;
    if (!all.isEmpty()) {
        // LC_ALL would override the character type: its value stands for the other categories instead.
        remove("LC_ALL");
        remove("LANG");
        environment.append("LANG=" + all);
    }
    remove("LC_CTYPE");
    const char *current = ::setlocale(LC_CTYPE, nullptr);
    const QByteArray ours = current && isUtf8(current) ? QByteArray(current) : QByteArrayLiteral("C.UTF-8");
    environment.append("LC_CTYPE=" + ours);
}

std::optional<QByteArray> TerminalTile::changeDirectoryCommand(const QString &path, const QByteArray &shell)
{
    for (const QChar character : path)
        if ((character.unicode() < 0x20 && character != u'\n') || character.unicode() == 0x7F)
            return std::nullopt;
    const QByteArray name = shellName(shell);
    const QByteArray bytes = NativePath::encode(path);
    static const QList<QByteArray> withDollarQuotes = {"bash", "zsh", "ksh", "mksh", "ksh93"};
    const bool stray = !isUtf8Text(bytes);
    if (name == "fish") {
        if (stray)
            return " builtin cd -- " + withStrayBytesEscaped(bytes, true);
        QString quoted = path;
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'\'', QStringLiteral("\\'"));
        return " builtin cd -- '" + NativePath::encode(quoted) + "'";
    }
    static const QList<QByteArray> withBuiltin = {"bash", "zsh", "ksh", "mksh", "ksh93", "yash", "osh"};
    const QByteArray command = withBuiltin.contains(name) ? " builtin cd -- " : " command cd -- ";
    if (stray && withDollarQuotes.contains(name))
        return command + withStrayBytesEscaped(bytes, false);
    return command + NativePath::encode(UserCommand::quote(path));
}

bool TerminalTile::changeDirectory(const QString &path)
{
    if (m_closed)
        return false;
    Pty *pty = m_terminal->pty();
    if (!pty || !pty->childIsInForeground())
        return false;
    if (standardized(path) == standardized(m_directory))
        return true;
    const std::optional<QByteArray> command = changeDirectoryCommand(path, m_shell);
    if (!command)
        return false;
    // To the end of the line, then kill it all: a half-typed command never gets the folder appended. The command
    // goes as a paste when the shell takes pastes, so that its line editor inserts a line break in a name
    // instead of acting on it.
    m_terminal->sendBytes("\x05\x15");
    m_terminal->bracketed([&] { m_terminal->sendBytes(*command); });
    m_terminal->sendBytes("\r");
    m_terminal->scrollToOffset(0);
    m_typedDirectory = path;
    m_typedAt = QDateTime::currentMSecsSinceEpoch();
    setDirectory(path);
    return true;
}

void TerminalTile::setDirectory(const QString &path)
{
    m_directory = path;
    if (TileHost *window = host.get())
        window->tileDidChange(m_id);
}

void TerminalTile::directoryReported(const QString &text)
{
    if (text.isEmpty())
        return;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"file")
        return;
    // A folder of another machine (a shell on the far side of ssh) is not a folder of ours.
    const QString hostName = url.host();
    if (!hostName.isEmpty() && hostName.compare(u"localhost", Qt::CaseInsensitive) != 0
        && hostName.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return;
    url.setHost(QString());
    const std::optional<QString> path = FileUrl::toPath(url);
    if (!path || path->isEmpty())
        return;
    m_reportsFolder = true;
    m_folderCheck.stop();
    setDirectory(*path);
}

void TerminalTile::checkShellFolder()
{
    Pty *pty = m_terminal->pty();
    if (m_closed || m_reportsFolder || !pty || !pty->childIsInForeground())
        return;
    const pid_t pid = pty->pid();
    const quint64 generation = ++m_folderGeneration;
    Background::run(
        this,
        [pid] {
            QByteArray target(4096, Qt::Uninitialized);
            const QByteArray link = "/proc/" + QByteArray::number(pid) + "/cwd";
            const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
            return length > 0 ? target.left(length) : QByteArray();
        },
        [this, generation](QByteArray target) {
            if (generation != m_folderGeneration || m_closed || m_reportsFolder || !target.startsWith('/')
                || target.endsWith(" (deleted)"))
                return;
            const QString path = NativePath::decode(target);
            if (standardized(path) == standardized(m_directory))
                return;
            // The shell may not have read the line typed just now.
            if (!m_typedDirectory.isEmpty() && QDateTime::currentMSecsSinceEpoch() - m_typedAt < typedGrace
                && standardized(path) != standardized(m_typedDirectory))
                return;
            m_typedDirectory.clear();
            setDirectory(path);
        });
}

QString TerminalTile::title() const
{
    return m_terminal->title();
}

QString TerminalTile::notice() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void TerminalTile::showNotice(const QString &text)
{
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->setVisible(!text.isEmpty());
}

void TerminalTile::directoryFailed(int error, bool inHome)
{
    const QString folder = NativePath::displayText(m_directory);
    const QString why = qt_error_string(error);
    showNotice(inHome ? tr("Couldn't open “%1”: %2. The shell started in your home folder.").arg(folder, why)
                      : tr("Couldn't open “%1”: %2. The shell started in the root folder.").arg(folder, why));
    setDirectory(inHome ? QDir::homePath() : QStringLiteral("/"));
}

bool TerminalTile::eventFilter(QObject *watched, QEvent *event)
{
    // A notice about the folder goes with the first key typed into the shell.
    if (watched == m_terminal && event->type() == QEvent::KeyPress && !m_notice->isHidden()
        && m_terminal->pty() && m_terminal->pty()->hasStarted())
        showNotice(QString());
    return Tile::eventFilter(watched, event);
}

void TerminalTile::openLink(const QUrl &url)
{
    if (m_closed || !TerminalView::isOpenableLink(url))
        return;
    if (url.scheme().compare(u"file", Qt::CaseInsensitive) != 0) {
        QDesktopServices::openUrl(url);
        return;
    }
    QUrl local = url;
    local.setHost(QString());
    const std::optional<QString> path = FileUrl::toPath(local);
    if (!path || path->isEmpty()) {
        QApplication::beep();
        return;
    }
    enum class Outcome { Missing, Folder, Opened, View };
    Background::run(
        this,
        [path = *path] {
            struct stat status;
            if (::stat(NativePath::encode(path).constData(), &status) != 0)
                return Outcome::Missing;
            if (S_ISDIR(status.st_mode))
                return Outcome::Folder;
            const ItemOpener::Classification kind = S_ISREG(status.st_mode) ? ItemOpener::classify(path)
                                                                              : ItemOpener::Classification{ItemOpener::Kind::Unsafe, {}};
            if (kind.kind != ItemOpener::Kind::Document)
                return Outcome::View;
            const std::optional<AppEntry> application = ItemOpener::defaultApplication(kind.mimeType);
            return application && ItemOpener::launch(*application, {path}) ? Outcome::Opened : Outcome::View;
        },
        [this, path = *path](Outcome outcome) {
            TileHost *window = host.get();
            if (m_closed)
                return;
            switch (outcome) {
            case Outcome::Missing:
                QApplication::beep();
                break;
            case Outcome::Folder:
                if (FilePanelTile *panel = window ? window->previousFilePanel(m_id) : nullptr)
                    panel->navigate(path);
                else
                    QApplication::beep();
                break;
            case Outcome::View:
                if (window)
                    window->openViewer(path);
                break;
            case Outcome::Opened:
                break;
            }
        });
}

void TerminalTile::shellEnded()
{
    // A shell that could not be run leaves the tile in place, saying why.
    if (m_closed || (m_terminal->pty() && m_terminal->pty()->execFailed()))
        return;
    if (TileHost *window = host.get())
        window->closeTile(m_id);
}
