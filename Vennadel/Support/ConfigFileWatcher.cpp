/*
 * Folder and file signals restart one timer, and its timeout starts a background read whose result
 * reaches `onChange` only if it is the newest and differs from the configuration known so far.
 */
#include "ConfigFileWatcher.h"

#include "Base/Background.h"
#include "Config/SupportFiles.h"

#include <QFileSystemWatcher>

ConfigFileWatcher::ConfigFileWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    // Each signal restarts the 300 ms wait, so a burst of writes leads to one read after the last.
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_settle, &QTimer::timeout, this, &ConfigFileWatcher::read);
    // The file is replaced on every atomic write, so its folder is watched (and the file, for editors that write
    // in place).
    m_watcher->addPath(SupportFiles::directory());
    m_watcher->addPath(SupportFiles::configPath());
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
}

ConfigFileWatcher::~ConfigFileWatcher() = default;

void ConfigFileWatcher::read()
{
    // Reads can overlap: if read 1 ends after read 2 began, 1 != 2 and its result is dropped.
    const quint64 generation = ++m_generation;
    Background::run(this, [] { return Storage::loadConfig(); },
                         [this, generation](Storage::ConfigLoad loaded) {
                             if (generation != m_generation)
                                 return; // a later change is being read
                             // QFileSystemWatcher stops watching a file that was removed or
                             // replaced, so the path is added again.
                             if (!m_watcher->files().contains(SupportFiles::configPath()))
                                 m_watcher->addPath(SupportFiles::configPath());
                             if (loaded.config == m_known)
                                 return;
                             m_known = loaded.config;
                             if (onChange)
                                 onChange(std::move(loaded));
                         });
}
