#pragma once

#include "Base/Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The items other programs ask the application to show: command-line arguments, org.freedesktop.Application
// and org.freedesktop.FileManager1 requests. Only local items are accepted, named by an absolute path or a
// file:// URI of this machine; the path of a URI is decoded losslessly.
class OutsideRequest
{
    Q_DECLARE_TR_FUNCTIONS(OutsideRequest)

public:
    // The path an argument names, or why it is refused: a remote or other URI, a relative path, a name with a
    // line break or bytes that are not UTF-8, an item that does not exist.
    static Result<QString> path(const QString &argument);
    // The paths of every argument in order; when any is refused, the texts of all refusals, one per line, as the
    // error (nothing is shown then).
    static Result<QStringList> paths(const QStringList &arguments);
};
