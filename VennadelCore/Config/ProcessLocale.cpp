/*
 * Queries LC_CTYPE and replaces only that category; the second spelling is tried when the first is
 * refused, and if both are, the locale stays unchanged.
 */
#include "ProcessLocale.h"

#include <QByteArray>

#include <clocale>

void ProcessLocale::ensureUtf8CharacterType()
{
    const char *current = std::setlocale(LC_CTYPE, nullptr);
    const QByteArray name = QByteArray(current ? current : "").toLower();
    if (name.contains("utf-8") || name.contains("utf8"))
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}
