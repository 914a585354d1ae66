#pragma once

#include "Base/Result.h"
#include "Config/Appearance.h"
#include "Config/Command.h"
#include "Config/Gaps.h"
#include "Config/KeyBindings.h"
#include "Config/KeyStroke.h"
#include "Config/Modifiers.h"
#include "Config/PanelColumn.h"
#include "Config/SizeFormat.h"
#include "Config/TileAction.h"
#include "Config/ToolbarTool.h"
#include "Config/UserCommand.h"
#include "Config/ViewerPlacement.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The settings of "config.json": thirty keys, each stored under its own name in one JSON object, pretty-printed
// with sorted keys. A default-constructed configuration holds every default.
//
// Reading is lenient and never fails: a missing key takes its default, a value that cannot be used is dropped
// (the default stays) and reported as a problem line naming the key, and keys this program does not know are kept
// in the file untouched.
class VennadelConfig
{
public:
    // "super": the modifiers that the word "super" in binding texts stands for, names joined by "+".
    QString superKey = QStringLiteral("option");
    Gaps gaps; // "gaps": {"inner": 4, "outer": 8}
    double borderWidth = 2.0;
    double activeBorderWidth = 3.0;
    double cornerRadius = 8.0;
    bool activeGlow = true;
    bool focusAnimation = true;
    bool showHiddenFiles = false;
    bool terminalFollowsPanel = false;
    bool verifyCopies = false;
    bool showWorkspaceBar = true;
    bool ignoreFoldersWhenSelectingByMask = true;
    bool showGitStatus = true;
    double inactiveDimming = 0.15; // 0 ... 1; the settings offer 0 ... 0.6
    QString activeBorderColor = QStringLiteral("#89b4fa");
    QString inactiveBorderColor = QStringLiteral("#45475a");
    double resizeStep = 0.05; // a fraction of a split's length, above 0 and below 1
    SizeFormat sizeFormat = SizeFormat::Exact;
    QString textEditor; // empty: the desktop's application for plain text
    ViewerPlacement viewerOpensIn = ViewerPlacement::Window;
    Appearance appearance = Appearance::System;
    QString theme = QStringLiteral("none");
    QList<PanelColumn> columns = defaultPanelColumns();
    QString terminalFont; // empty: the system's monospace font
    double terminalFontSize = 0; // points; 0 (also for a negative value in the file): the font's own size
    QString language = QStringLiteral("system"); // or "en", "de", "ru", "zh-Hans"
    int folderHistoryLimit = 50; // never below 10
    // "bindings": binding name (a TileAction or Command raw value) to the texts that replace its defaults.
    KeyBindings::Overrides bindingOverrides;
    QList<ToolbarTool> toolbarTools = defaultToolbarTools();
    QList<UserCommand> userCommands;

    // The thirty keys, in sorted order.
    static const QStringList &keys();
    // The value of `key` in a configuration of defaults; undefined for an unknown key.
    static QJsonValue defaultValue(const QString &key);
    static QList<ToolbarTool> defaultToolbarTools();

    struct Reading;
    static Reading fromJson(const QJsonObject &object);
    // An Error::Unreadable when `bytes` are no JSON object at all.
    static Result<Reading> read(const QByteArray &bytes);

    // Every key with its value.
    QJsonObject toJson() const;
    // The file form: pretty-printed, sorted keys, slashes not escaped.
    static QByteArray serialize(const QJsonObject &object);
    QByteArray toBytes() const { return serialize(toJson()); }

    using BindingChanges = QMap<QString, std::optional<QStringList>>;
    // The new bytes of a configuration file in which only the given top-level keys and binding entries changed:
    // each key of `changes` gets its value; each name of `bindings` given a list gets that list (an empty one
    // unbinds it), a name given no list gets the defaults of the tile action of that name, else of the command of
    // that name, and is removed when it is neither or the command has no default keys. Every other key and
    // value stays as it is. An Error::Unreadable when `bytes` are not a JSON object; nothing is written.
    static Result<QByteArray> changing(const QJsonObject &changes, const BindingChanges &bindings,
                                       const QByteArray &bytes);

    // The key bindings in effect, built from `bindingOverrides` and `superKey`. Each key member below builds
    // them anew; callers that ask many questions keep one of these.
    KeyBindings keyBindings() const { return KeyBindings(bindingOverrides, superKey); }

    // The modifiers that "super" stands for; option when `superKey` does not read as modifiers.
    Modifiers superModifiers() const { return Modifiers::superModifiers(superKey); }
    // Stroke to window action, with the problem lines of the whole configuration's keys: the super setting,
    // unknown binding names, texts that do not parse, strokes bound twice, an unknown theme, and user commands'
    // keys that do not parse or are taken.
    std::pair<QHash<KeyStroke, TileAction>, QStringList> keymap() const;
    QHash<KeyStroke, Command> commandKeymap() const { return keyBindings().commandKeymap(); }
    // Every user command whose key parses, in file order, except where the stroke is taken by a window action,
    // a command or an earlier user command.
    QHash<KeyStroke, UserCommand> userCommandKeymap() const;
    QStringList bindings(TileAction action) const { return keyBindings().bindings(action); }
    QStringList bindings(Command command) const { return keyBindings().bindings(command); }
    std::optional<KeyStroke> keyStroke(Command command) const { return keyBindings().keyStroke(command); }
    std::optional<KeyStroke> keyStroke(TileAction action) const { return keyBindings().keyStroke(action); }
    QHash<QString, QStringList> bindingConflicts() const { return keyBindings().conflicts(); }

    // The border colours in effect: a colour left at its default stands for the configured theme's own colour
    // (accent and inactive border).
    QString resolvedActiveBorderColor() const;
    QString resolvedInactiveBorderColor() const;
    // The appearance in effect: "system" with a known theme follows the theme (dark or light).
    Appearance resolvedAppearance() const;

    friend bool operator==(const VennadelConfig &, const VennadelConfig &) = default;
};

struct VennadelConfig::Reading
{
    VennadelConfig config;
    QStringList problems; // one line per value that was dropped, naming its key
    QStringList missingKeys; // keys the object lacks (null counts as missing), in sorted order
};
