#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGTERM and SIGINT as a Qt signal on the main thread. The handler only write()s the signal's number to one end
// of a socket pair; a notifier on the other end reads it in the event loop, where the application can save and
// quit like at the quit command.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one instance per process.
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void received(int signal);

private:
    void readSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
