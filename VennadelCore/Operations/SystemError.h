#pragma once

#include <QString>

#include <exception>

// A failure of the file system, as the kernel reported it: the errno value and the item it concerned.
// `message()` is the text shown for it, built from the item's name and the system's text for the error.
class SystemError : public std::exception
{
public:
    SystemError(int code, QString path, QString message = {});

    int code() const { return m_code; }
    QString path() const { return m_path; }
    // The user-facing text: an explicit message when one was given, else "“name”: system text".
    QString message() const;
    const char *what() const noexcept override;

    // The symbolic name of an errno value ("ENOSPC"), or the number when it has none we know.
    static QString symbolicName(int code);
    // The system's own text for an errno value.
    static QString systemText(int code);
    // Errors that a vanished or unreachable server gives: worth trying again after a pause.
    static bool isNetworkError(int code);

    bool operator==(const SystemError &other) const { return m_code == other.m_code && m_path == other.m_path; }

private:
    int m_code;
    QString m_path;
    QString m_message;
    QByteArray m_what;
};
