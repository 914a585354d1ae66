#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace VennadelTest {

TempTree::TempTree()
    : m_dir(QDir::tempPath() + "/vennadel-tree-XXXXXX")
{
}

QString TempTree::path(const QString &relative) const
{
    return relative.isEmpty() ? root() : root() + '/' + relative;
}

QString TempTree::file(const QString &relative, const QByteArray &contents)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(contents);
    return full;
}

QString TempTree::folder(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

QString TempTree::symlink(const QString &relative, const QString &target)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(full).constData());
    return full;
}

QByteArray TempTree::read(const QString &relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempTree::exists(const QString &relative) const
{
    return QFileInfo::exists(path(relative)) || QFileInfo(path(relative)).isSymLink();
}

} // namespace VennadelTest
