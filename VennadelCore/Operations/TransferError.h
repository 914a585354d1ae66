#pragma once

#include <QString>

#include <exception>

// The errors of the copy engine of a transfer job.
class TransferError : public std::exception
{
public:
    enum class Kind {
        CopyFailed, // the copy failed; top-level name and errno
        VerificationFailed, // the copy differs from its original; name of the differing file
    };

    static TransferError copyFailed(const QString &name, int code) { return { Kind::CopyFailed, name, code }; }
    static TransferError verificationFailed(const QString &name) { return { Kind::VerificationFailed, name, 0 }; }

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    int code() const { return m_code; }
    QString errorDescription() const;
    const char *what() const noexcept override;

    bool operator==(const TransferError &other) const
    {
        return m_kind == other.m_kind && m_name == other.m_name && m_code == other.m_code;
    }

private:
    TransferError(Kind kind, QString name, int code);

    Kind m_kind;
    QString m_name;
    int m_code;
    QByteArray m_what;
};
