#pragma once

#include <QString>

#include <exception>

// The refusals of the file-operation engine itself, with their user-facing texts.
class FileOperationError : public std::exception
{
public:
    enum class Kind {
        IntoItself, // a folder copied or moved into itself; name of the folder
        InvalidName, // a name that cannot be a file name; the name as given
        AlreadyExists, // a rename onto a taken name; the new name
        Stopped, // the user answered a conflict with "stop"
        ReplacesSource, // "replace" would trash the incoming item itself or a folder that holds it
    };

    FileOperationError(Kind kind, QString name = {});

    static FileOperationError intoItself(const QString &name) { return { Kind::IntoItself, name }; }
    static FileOperationError invalidName(const QString &name) { return { Kind::InvalidName, name }; }
    static FileOperationError alreadyExists(const QString &name) { return { Kind::AlreadyExists, name }; }
    static FileOperationError stopped() { return { Kind::Stopped }; }
    static FileOperationError replacesSource(const QString &name) { return { Kind::ReplacesSource, name }; }

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString description() const;
    const char *what() const noexcept override;

    bool operator==(const FileOperationError &other) const
    {
        return m_kind == other.m_kind && (m_kind == Kind::Stopped || m_name == other.m_name);
    }

private:
    Kind m_kind;
    QString m_name;
    QByteArray m_what;
};
