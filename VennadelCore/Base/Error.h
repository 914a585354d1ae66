#pragma once

#include <QMetaType>
#include <QString>

// Why something the core was asked to do did not happen: a code, the item it concerned and the text shown for it.
// Positive codes are errno values as the kernel gave them; the core's own refusals have the negative codes below.
// The text is ready to show (already translated); for a system error without one of its own it is
// "“name”: system text.".
class Error
{
public:
    enum Code : int {
        Cancelled = -1, // the work was asked to stop, or the user stopped it at a question
        IntoItself = -2, // a folder copied or moved into itself
        InvalidName = -3, // a name that cannot be a file name
        ReplacesSource = -4, // replacing would remove the incoming item or a folder that holds it
        VerificationFailed = -5, // a copy differs from its original
        Unreadable = -6, // data of an unknown format or damaged (an archive, a checksum file)
        Encrypted = -7, // data protected by a password
        NotInArchive = -8, // an archive entry that is no longer there
        NotUpdatable = -9, // an archive whose format cannot be written
        Changed = -10, // the item changed while it was read or after it was planned
        Refused = -11, // input refused because it could lead outside where it belongs
        NotRegularFile = -12, // a FIFO, a device or a socket where a file of data was to be read
    };

    Error(int code, QString path, QString text = {});

    // A system error for `path` with the current errno (or `code`).
    static Error fromErrno(const QString &path);
    static Error system(int code, const QString &path);
    static Error cancelled();

    int code() const { return m_code; }
    const QString &path() const { return m_path; }
    // The text shown to the user.
    QString text() const;

    bool isCancelled() const { return m_code == Cancelled; }
    bool isSystem() const { return m_code > 0; }
    // Errors that a vanished or unreachable server gives: worth trying again after a pause.
    bool isNetwork() const { return isNetworkError(m_code); }

    // The symbolic name of an errno value ("ENOSPC"), or the number when it has none we know.
    static QString symbolicName(int code);
    // The system's own text for an errno value.
    static QString systemText(int code);
    static bool isNetworkError(int code);

    // Two errors are the same when they have the same code for the same item.
    friend bool operator==(const Error &a, const Error &b) { return a.m_code == b.m_code && a.m_path == b.m_path; }

private:
    int m_code;
    QString m_path;
    QString m_text;
};

Q_DECLARE_METATYPE(Error)
