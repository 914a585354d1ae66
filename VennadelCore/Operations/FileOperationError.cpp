#include "Operations/FileOperationError.h"

#include "Config/CoreText.h"

FileOperationError::FileOperationError(Kind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
{
    m_what = description().toUtf8();
}

QString FileOperationError::description() const
{
    switch (m_kind) {
    case Kind::IntoItself:
        return CoreText::format(CoreText::tr("“%@” can't be copied or moved into itself."), { m_name });
    case Kind::InvalidName:
        return CoreText::format(CoreText::tr("“%@” is not a valid name."), { m_name });
    case Kind::AlreadyExists:
        return CoreText::format(CoreText::tr("An item named “%@” already exists."), { m_name });
    case Kind::Stopped:
        return CoreText::tr("The operation was stopped.");
    case Kind::ReplacesSource:
        return CoreText::format(CoreText::tr("“%@” can't be replaced: it is the item being placed there, or holds it."), { m_name });
    }
    return {};
}

const char *FileOperationError::what() const noexcept
{
    return m_what.constData();
}
