#pragma once

#include "Files/ArchiveError.h"

#include <exception>

// An archive failure met while extracting, carried as an error of the transfer job; its message is the archive
// error's own description.
class ExtractionError : public std::exception
{
public:
    explicit ExtractionError(ArchiveError error);

    const ArchiveError &error() const { return m_error; }
    QString message() const { return m_error.description(); }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    ArchiveError m_error;
    QByteArray m_what;
};
