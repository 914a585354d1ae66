#pragma once

#include "Sessions/Session.h"

#include <QJsonValue>
#include <QRectF>
#include <QString>

#include <optional>

// The saved record of one window, an element of "windows.json".
//
// JSON: {"session": <Session>, "frame": "{{100, 80}, {1280, 800}}", "tabGroup": 3, "isMain": true}; "frame" and
// "tabGroup" are left out when there is none.
class WindowSession
{
public:
    Session session;
    std::optional<QString> frame; // the window's geometry as frameText() writes it
    std::optional<int> tabGroup; // windows sharing a number are merged when read; never written by this program
    bool isMain = false;

    // "{{x, y}, {width, height}}" in the window system's coordinates (origin top left).
    static QString frameText(const QRectF &rect);
    // The rectangle of such a text; nothing for any other text or a size that is not positive.
    static std::optional<QRectF> frameRect(const QString &text);

    QJsonValue toJson() const;
    // Nothing when the session cannot be read (Session::fromJson, whose `leftOut` this passes on).
    static std::optional<WindowSession> fromJson(const QJsonValue &value, int *leftOut = nullptr);

    friend bool operator==(const WindowSession &, const WindowSession &) = default;
};
