/*
 * Builds the texts shown after an edited file is written back into its archive, and opens the
 * alert for a failed write. Paths are cut to their last component before they enter a text.
 */
#include "ArchiveNotices.h"

#include "Base/CoreText.h"
#include "Base/NativePath.h"
#include "Operations/PosixFs.h"

#include <QMessageBox>

namespace {

// Trailing slashes are cut first: "/a/docs//" becomes "/a/docs" before the name is taken. The size
// check keeps a lone "/" from becoming empty.
QString lastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    return NativePath::displayText(PosixFs::fileName(trimmed));
}

} // namespace

QString ArchiveNotices::savedStatus(const QString &archive, const QString &entryPath)
{
    return CoreText::format(tr("Saved “%@” in “%@”"), { lastComponent(entryPath), lastComponent(archive) });
}

QString ArchiveNotices::failureMessage(const QString &archive, const QString &entryPath)
{
    return CoreText::format(tr("The changes to “%@” couldn't be saved in “%@”."),
                            { lastComponent(entryPath), lastComponent(archive) });
}

QString ArchiveNotices::failureDetails(const Error &error)
{
    return CoreText::format(tr("%@ The archive wasn't changed."), { error.text() });
}

QMessageBox *ArchiveNotices::showFailure(QWidget *window, const QString &archive, const QString &entryPath,
                                         const Error &error)
{
    auto *alert = new QMessageBox(QMessageBox::Warning, QString(), failureMessage(archive, entryPath),
                                  QMessageBox::Ok, window);
    alert->setInformativeText(failureDetails(error));
    // The box deletes itself on closing, so the returned pointer is good only until then.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    if (window) {
        alert->open();
    } else {
        alert->setWindowModality(Qt::ApplicationModal);
        alert->show();
    }
    return alert;
}
