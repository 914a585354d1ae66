#pragma once

#include "Config/Storage.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QFileSystemWatcher;

// Notices a change of the settings file made outside the program (by hand in an editor) while it runs: the
// support folder is watched, and 0.3 s after the last change there the file is read on a worker and the reading
// handed to `onChange` on the main thread when it differs from the one given last (setKnown()).
class ConfigFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ConfigFileWatcher(QObject *parent = nullptr);
    ~ConfigFileWatcher() override;

    std::function<void(Storage::ConfigLoad)> onChange;
    // The configuration in use: a reading equal to it is no change.
    void setKnown(const VennadelConfig &config) { m_known = config; }

private:
    void read();

    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_settle;
    VennadelConfig m_known;
    quint64 m_generation = 0;
};
