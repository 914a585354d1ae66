#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// One mounted volume as the places list shows it.
struct MountedVolume
{
    QString mountPoint; // lossless path form
    QString name;
    bool isLocal = true;
    std::optional<QUrl> remote; // the server it was mounted from, when known

    friend bool operator==(const MountedVolume &, const MountedVolume &) = default;
};
