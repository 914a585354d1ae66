/*
 * Keeps the description's UTF-8 bytes so what() has storage to point into; m_error is declared
 * first because m_what is built from it.
 */
#include "Operations/ExtractionError.h"

ExtractionError::ExtractionError(ArchiveError error)
    : m_error(std::move(error))
    , m_what(m_error.description().toUtf8())
{
}
