#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// One MIME applications list ("mimeapps.list"): per content type, the desktop-file IDs of its [Default
// Applications] (most wanted first), [Added Associations] and [Removed Associations]. Read as far as it goes: lines
// that are not understood are passed over. The lookup over all lists is the application catalogue's.
class MimeAppsList
{
public:
    static const QString defaultsGroup; // "Default Applications"
    static const QString addedGroup; // "Added Associations"
    static const QString removedGroup; // "Removed Associations"

    MimeAppsList() = default;
    static MimeAppsList parse(QByteArrayView bytes);

    QStringList defaults(const QString &mimeType) const { return m_defaults.value(mimeType); }
    QStringList added(const QString &mimeType) const { return m_added.value(mimeType); }
    QStringList removed(const QString &mimeType) const { return m_removed.value(mimeType); }

    // A list's bytes with the default of `mimeType` in [Default Applications] set to `desktopId` (the group is
    // added when missing), or removed when none; every other line stays as it is.
    static QByteArray withDefault(const QByteArray &list, const QString &mimeType,
                                  const std::optional<QString> &desktopId);

    friend bool operator==(const MimeAppsList &, const MimeAppsList &) = default;

private:
    QHash<QString, QStringList> m_defaults;
    QHash<QString, QStringList> m_added;
    QHash<QString, QStringList> m_removed;
};
