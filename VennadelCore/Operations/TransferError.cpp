#include "Operations/TransferError.h"

#include "Config/CoreText.h"
#include "Operations/SystemError.h"

TransferError::TransferError(Kind kind, QString name, int code)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_code(code)
{
    m_what = errorDescription().toUtf8();
}

QString TransferError::errorDescription() const
{
    if (m_kind == Kind::CopyFailed)
        return CoreText::format(CoreText::tr("“%@” couldn't be copied: %@."),
                                { m_name, SystemError::systemText(m_code) });
    return CoreText::format(CoreText::tr("The copy of “%@” isn't the same as the original. It was removed."),
                            { m_name });
}

const char *TransferError::what() const noexcept
{
    return m_what.constData();
}
