#pragma once

#include "Base/Result.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// A toolbar button of the user's own that opens the current folder or selection in an application.
//
// JSON: {"name": "Terminal", "app": "x-terminal-emulator", "symbol": "utilities-terminal", "opens": "folder"};
// "symbol" (an icon name) may be left out, "opens" is "folder" or "selection" (left out: folder).
class ToolbarTool
{
public:
    enum class Target { Folder, Selection };

    QString name; // the button's label; its item identifier is "tool." + name
    QString app; // an application: a path, a desktop entry id or a name
    std::optional<QString> symbol;
    Target opens = Target::Folder;

    static QString rawValue(Target target);
    static std::optional<Target> targetFromRawValue(const QString &text);

    QJsonValue toJson() const;
    // An Error::Unreadable whose text says why when `value` is not a tool ("name" and "app" must be texts that are
    // not empty, "symbol" a text when given, "opens" one of the targets when given).
    static Result<ToolbarTool> fromJson(const QJsonValue &value);

    friend bool operator==(const ToolbarTool &, const ToolbarTool &) = default;
};
