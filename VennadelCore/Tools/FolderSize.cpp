/*
 * Hands the request, with its stop token, to ItemSize::ofFolder.
 */
#include "FolderSize.h"

#include "Operations/ItemSize.h"

Result<qint64> FolderSize::calculate(const QString &folder, std::stop_token stop)
{
    return ItemSize::ofFolder(folder, std::move(stop));
}
