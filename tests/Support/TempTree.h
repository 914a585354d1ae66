#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace VennadelTest {

// A temporary folder tree for one test. Paths given to the helpers are relative to the root; missing parent
// folders are created. Paths are in the core's lossless form, so names that are not UTF-8 work as well. The tree
// is removed with the object.
class TempTree
{
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const;

    QString file(const QString &relative, const QByteArray &contents = {});
    QString folder(const QString &relative);
    QString symlink(const QString &relative, const QString &target);
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace VennadelTest
