/*
 * Checks how VennadelConfig reads, writes and applies its settings. A table with one good and one
 * bad JSON value per key drives the loading tests: fromJson() takes an object, read() takes bytes,
 * and both yield a config together with problem lines and missing keys. The later tests cover
 * changing(), which edits the bytes of an existing file, and the values derived from a config,
 * such as keymaps, border colours and appearance. A bad setting falls back by itself and is
 * reported, while bytes that do not hold a JSON object fail as a whole.
 */
#include "Config/Theme.h"
#include "Config/VennadelConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Parses one JSON value of any kind. The text is wrapped in an array because a QJsonDocument holds
// an array or an object at its top level: 5 is parsed as [5] and taken out at index 0. Malformed
// text gives an undefined value instead of a failure.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// Every key with a value other than its default, and a value of the wrong kind for it.
struct KeyCase
{
    // The rows must stand in the order of VennadelConfig::keys(), since the two lists are compared
    // as a whole.
    const char *key;
    // JSON text, so a string carries its own quotes inside the raw literal.
    const char *good;
    // Must cause exactly one problem line that names the key.
    const char *bad;
};
// Some bad values have the right kind but lie out of range or outside the known words, such as -1
// for borderWidth, 2 for inactiveDimming and "SHORT" for sizeFormat. A new setting needs a row
// here, or the key comparison and the count of missing keys fail.
const KeyCase keyCases[] = {
    { "activeBorderColor", R"("#ff0000")", R"("red")" },
    { "activeBorderWidth", "5", R"("5")" },
    { "activeGlow", "false", R"("no")" },
    { "appearance", R"("dark")", R"("dim")" },
    { "bindings", R"({"newPanel": ["super+n"]})", "[]" },
    { "borderWidth", "1", "-1" },
    { "columns", R"(["kind"])", R"("kind")" },
    { "cornerRadius", "4", "true" },
    { "focusAnimation", "false", "0" },
    { "folderHistoryLimit", "100", "10.5" },
    { "gaps", R"({"inner": 2, "outer": 3})", R"({"inner": "x"})" },
    { "ignoreFoldersWhenSelectingByMask", "false", R"("false")" },
    { "inactiveBorderColor", R"("#00ff00")", R"("#00ff0")" },
    { "inactiveDimming", "0.3", "2" },
    { "language", R"("de")", "5" },
    { "resizeStep", "0.1", "0" },
    { "showGitStatus", "false", R"("yes")" },
    { "showHiddenFiles", "true", "1" },
    { "showWorkspaceBar", "false", "[]" },
    { "sizeFormat", R"("short")", R"("SHORT")" },
    { "super", R"("cmd")", "3" },
    { "terminalFollowsPanel", "true", "{}" },
    { "terminalFont", R"("Mono")", "1" },
    { "terminalFontSize", "13", R"("13")" },
    { "textEditor", R"("kate")", "false" },
    { "theme", R"("nord")", R"(["nord"])" },
    { "toolbarTools", R"([{"name": "Files", "app": "org.gnome.Nautilus", "opens": "selection"}])", "{}" },
    { "userCommands", R"([{"name": "Pack", "command": "tar czf x.tgz %n", "key": "ctrl+p"}])", R"("tar")" },
    { "verifyCopies", "true", R"("true")" },
    { "viewerOpensIn", R"("tile")", R"("pane")" },
};

// Builds a fresh object on each call, so a test can overwrite one key without affecting the next
// round.
QJsonObject goodObject()
{
    QJsonObject object;
    for (const KeyCase &c : keyCases)
        object.insert(QString::fromUtf8(c.key), json(c.good));
    return object;
}

} // namespace

TEST(VennadelConfig, DefaultsOfTheThirtyKeys)
{
    QStringList keys;
    for (const KeyCase &c : keyCases)
        keys.append(QString::fromUtf8(c.key));
    EXPECT_EQ(VennadelConfig::keys(), keys);

    const VennadelConfig config;
    EXPECT_EQ(config.superKey, "option");
    EXPECT_EQ(config.gaps, (Gaps { 4, 8 }));
    EXPECT_EQ(config.borderWidth, 2.0);
    EXPECT_EQ(config.activeBorderWidth, 3.0);
    EXPECT_EQ(config.cornerRadius, 8.0);
    EXPECT_EQ(config.inactiveDimming, 0.15);
    EXPECT_EQ(config.resizeStep, 0.05);
    EXPECT_EQ(config.folderHistoryLimit, 50);
    EXPECT_EQ(config.theme, "none");
    EXPECT_EQ(config.language, "system");
    EXPECT_TRUE(config.ignoreFoldersWhenSelectingByMask);
    EXPECT_FALSE(config.verifyCopies);
    EXPECT_EQ(config.toolbarTools.size(), 1);
    EXPECT_TRUE(config.userCommands.isEmpty());

    // The default file reads back as the defaults, with nothing missing and nothing to report.
    const auto reading = VennadelConfig::read(config.toBytes());
    // The result may hold an error instead of a reading, so the test has to stop here before it is
    // dereferenced.
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->config, config);
    EXPECT_TRUE(reading->problems.isEmpty()) << reading->problems.join("\n").toStdString();
    EXPECT_TRUE(reading->missingKeys.isEmpty());
}

TEST(VennadelConfig, DefaultBindingsParseAndDoNotConflict)
{
    const VennadelConfig config;
    EXPECT_TRUE(config.bindingConflicts().isEmpty());
    // keymap() returns a pair: the map from key stroke to action, and the problem lines found
    // while building it.
    EXPECT_TRUE(config.keymap().second.isEmpty()) << config.keymap().second.join("\n").toStdString();
    // The default binding is super+return and super is option by default, so the map must hold
    // option+return.
    const auto newPanel = KeyStroke::parse("option+return", {});
    ASSERT_TRUE(newPanel);
    // The fallback is a different action, so a missing stroke fails the comparison instead of
    // passing unnoticed.
    EXPECT_EQ(config.keymap().first.value(*newPanel, TileAction::FocusLeft), TileAction::NewPanel);
}

TEST(VennadelConfig, AnySingleBadValueLeavesEveryOtherSettingLoaded)
{
    const VennadelConfig good = VennadelConfig::fromJson(goodObject()).config;
    // The good values must load without problems, otherwise the count of one problem per bad value
    // below would prove nothing.
    ASSERT_TRUE(VennadelConfig::fromJson(goodObject()).problems.isEmpty())
        << VennadelConfig::fromJson(goodObject()).problems.join("\n").toStdString();
    for (const KeyCase &c : keyCases) {
        const QString key = QString::fromUtf8(c.key);
        // If a good value equalled the default, the comparison below could not tell a loaded
        // setting from a reset one.
        EXPECT_NE(good.toJson().value(key), VennadelConfig::defaultValue(key)) << c.key << " is at its default";

        QJsonObject object = goodObject();
        // Replaces the good value under the same key, so all thirty keys stay present and none may
        // be listed as missing.
        object.insert(key, json(c.bad));
        const auto reading = VennadelConfig::fromJson(object);
        ASSERT_EQ(reading.problems.size(), 1) << c.key << ": " << reading.problems.join("\n").toStdString();
        EXPECT_TRUE(reading.problems.first().contains(key)) << reading.problems.first().toStdString();
        EXPECT_TRUE(reading.missingKeys.isEmpty());

        // The bad key keeps its default; every other key is as the file says.
        QJsonObject expected = good.toJson();
        // With "5" as text for activeBorderWidth, for example, the result must be the good
        // settings with that width back at 3.
        expected.insert(key, VennadelConfig::defaultValue(key));
        EXPECT_EQ(reading.config.toJson(), expected) << c.key;
    }
}

TEST(VennadelConfig, OneBadSideOfTheGapsKeepsTheOtherAndIsNamed)
{
    struct Case
    {
        const char *gaps;
        Gaps expected;
        const char *namedSide; // nullptr: no problem line
    };
    // The defaults are 4 inside and 8 outside. An outer gap of -1 is refused and becomes 8 while
    // the inner 2 stays. A side that is absent takes its default without a report, and 0 is a
    // valid gap.
    const Case cases[] = {
        { R"({"inner": 2, "outer": -1})", { 2, 8 }, "gaps.outer" },
        { R"({"inner": "wide", "outer": 3})", { 4, 3 }, "gaps.inner" },
        { R"({"outer": 0})", { 4, 0 }, nullptr },
    };
    for (const Case &c : cases) {
        QJsonObject object;
        object.insert("gaps", json(c.gaps));
        const auto reading = VennadelConfig::fromJson(object);
        EXPECT_EQ(reading.config.gaps, c.expected) << c.gaps;
        if (!c.namedSide) {
            EXPECT_TRUE(reading.problems.isEmpty()) << c.gaps;
            // The problem list is empty here, so first() must not be reached.
            continue;
        }
        ASSERT_EQ(reading.problems.size(), 1) << c.gaps;
        EXPECT_TRUE(reading.problems.first().contains(QString::fromUtf8(c.namedSide)))
            << reading.problems.first().toStdString();
    }
}

TEST(VennadelConfig, MissingKeysTakeDefaultsAndBrokenFilesAreReported)
{
    // A null counts as missing, not as a bad value, so "gaps" is among the 29 keys left when
    // "theme" is taken from thirty. The unknown key is passed over without a problem line.
    const auto reading = VennadelConfig::read(R"({"theme": "dracula", "myOwnKey": 1, "gaps": null})");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->config.theme, "dracula");
    EXPECT_EQ(reading->config.gaps, Gaps());
    EXPECT_EQ(reading->missingKeys.size(), 29);
    EXPECT_TRUE(reading->missingKeys.contains("gaps"));
    EXPECT_TRUE(reading->problems.isEmpty());

    const auto trailingComma = VennadelConfig::read("{\n  \"theme\": \"nord\",\n}");
    ASSERT_FALSE(trailingComma);
    EXPECT_TRUE(trailingComma.error().text().contains("line 3")) << trailingComma.error().text().toStdString();
    // Valid JSON, but not an object, so there are no keys to read.
    const auto array = VennadelConfig::read("[1, 2]");
    ASSERT_FALSE(array);
    EXPECT_EQ(array.error().code(), Error::Unreadable);
    EXPECT_FALSE(array.error().text().isEmpty());
    EXPECT_FALSE(VennadelConfig::read(""));
}

TEST(VennadelConfig, EntriesOfListsAreDroppedOneByOne)
{
    QJsonObject object;
    // "colour" and 3 are dropped, and the repeated "kind" is kept, so duplicates are not filtered
    // out.
    object.insert("columns", json(R"(["kind", "colour", 3, "tags", "kind"])"));
    // A binding is kept or dropped as a whole: "quit" is text instead of a list, and the 4 in
    // "copy" costs its valid stroke too.
    object.insert("bindings", json(R"({"newPanel": ["super+n"], "quit": "cmd+q", "copy": ["cmd+c", 4]})"));
    // The empty name and the 5 are dropped. The first tool does not say what it opens and gets
    // Folder.
    object.insert("toolbarTools", json(R"([{"name": "A", "app": "a"}, {"name": "", "app": "b"}, 5])"));
    object.insert("userCommands", json(R"([{"name": "A", "command": "a"}, {"name": "B"}])"));
    // Numbers below the range are raised to its lower end instead of being reset: 3 becomes 10
    // here, not the default 50, and the font size of -2 becomes 0.
    object.insert("folderHistoryLimit", 3);
    object.insert("terminalFontSize", -2);
    const auto reading = VennadelConfig::fromJson(object);
    EXPECT_EQ(reading.config.columns, (QList<PanelColumn> { PanelColumn::Kind, PanelColumn::Tags, PanelColumn::Kind }));
    EXPECT_EQ(reading.config.bindingOverrides, (KeyBindings::Overrides { { "newPanel", { "super+n" } } }));
    ASSERT_EQ(reading.config.toolbarTools.size(), 1);
    EXPECT_EQ(reading.config.toolbarTools.first().opens, ToolbarTool::Target::Folder);
    EXPECT_EQ(reading.config.userCommands.size(), 1);
    EXPECT_EQ(reading.config.folderHistoryLimit, 10);
    EXPECT_EQ(reading.config.terminalFontSize, 0);
    const QString all = reading.problems.join("\n");
    // Seven matches the dropped entries: two columns, two bindings, two tools and one user
    // command.
    EXPECT_EQ(reading.problems.size(), 7) << all.toStdString();
    for (const char *named : { "columns", "quit", "copy", "toolbarTools", "userCommands" })
        EXPECT_TRUE(all.contains(QLatin1String(named))) << named;
}

TEST(VennadelConfig, ChangingRewritesOnlyTheGivenKeysAndBindings)
{
    // Holds a key the program does not know and a binding that names no action or command, to show
    // what survives a rewrite.
    const QByteArray before = R"({"theme": "nord", "zOwnKey": {"keep": [1, 2]}, "textEditor": "/usr/bin/kate",
        "bindings": {"newPanel": ["super+n"], "quit": ["cmd+q"], "copy": ["cmd+c"], "nonsense": ["f1"],
                     "checksums": ["f9"]}})";
    VennadelConfig::BindingChanges bindings;
    bindings.insert("newTerminal", QStringList { "super+t", "f12" });
    // An empty list is not the same as nullopt: the entry stays in the file as [] and leaves the
    // action without keys.
    bindings.insert("quit", QStringList {});
    bindings.insert("newPanel", std::nullopt); // back to the action's defaults, written out
    bindings.insert("copy", std::nullopt); // back to the command's defaults, written out
    bindings.insert("checksums", std::nullopt); // a command without default keys: removed
    bindings.insert("nonsense", std::nullopt); // neither: removed
    const auto after = VennadelConfig::changing(
        QJsonObject { { "theme", "dracula" }, { "columns", QJsonArray { "size" } } }, bindings, before);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->contains("\"/usr/bin/kate\"")) << "slashes are not escaped";
    // QJsonObject keeps its keys sorted, so the order of the original file is not preserved.
    EXPECT_LT(after->indexOf("\"bindings\""), after->indexOf("\"columns\"")) << "keys are sorted";
    EXPECT_TRUE(after->contains("\n    \"")) << "pretty-printed";
    const QJsonObject object = QJsonDocument::fromJson(*after).object();
    EXPECT_EQ(object["theme"], "dracula");
    EXPECT_EQ(object["columns"], QJsonArray { "size" });
    EXPECT_EQ(object["textEditor"], "/usr/bin/kate");
    EXPECT_EQ(object["zOwnKey"], json(R"({"keep": [1, 2]})"));
    const QJsonObject entries = object["bindings"].toObject();
    EXPECT_EQ(entries["newTerminal"], (QJsonArray { "super+t", "f12" }));
    EXPECT_EQ(entries["quit"], QJsonArray());
    EXPECT_EQ(entries["newPanel"], QJsonArray::fromStringList(TileAction(TileAction::NewPanel).defaultBindings()));
    EXPECT_EQ(entries["copy"], QJsonArray::fromStringList(Command(Command::Copy).defaultBindings()));
    EXPECT_FALSE(entries.contains("checksums"));
    EXPECT_FALSE(entries.contains("nonsense"));
    // Five entries came in, "newTerminal" was added and two were removed.
    EXPECT_EQ(entries.size(), 4);

    // "bindings" is made when the file has none; bytes that are not an object change nothing and say so.
    const auto created = VennadelConfig::changing({}, { { "quit", QStringList { "cmd+w" } } }, "{}");
    ASSERT_TRUE(created);
    EXPECT_EQ(QJsonDocument::fromJson(*created).object()["bindings"].toObject()["quit"], QJsonArray { "cmd+w" });
    const auto notAnObject = VennadelConfig::changing({ { "theme", "nord" } }, {}, "[1]");
    ASSERT_FALSE(notAnObject);
    EXPECT_FALSE(notAnObject.error().text().isEmpty());
    EXPECT_FALSE(VennadelConfig::changing({ { "theme", "nord" } }, {}, "{oops"));
}

TEST(VennadelConfig, BindingsInEffectAndKeyStrokes)
{
    VennadelConfig config;
    // bindings() returns the text as configured, with "super" unresolved, while keyStroke()
    // resolves it.
    EXPECT_EQ(config.bindings(TileAction::NewPanel), (QStringList { "super+return" }));
    EXPECT_EQ(config.keyStroke(Command::CopyToOtherPanel)->bindingName(), "f5");
    // An empty override takes the default f5 away instead of falling back to it.
    config.bindingOverrides.insert("copyToOtherPanel", {});
    // The first entry does not parse, so the next usable one becomes the key stroke.
    config.bindingOverrides.insert("viewer", { "bogus+key", "f9" });
    // Super may stand for several modifiers joined by a plus, and bindings written with it follow
    // the change.
    config.superKey = "option+cmd";
    EXPECT_FALSE(config.keyStroke(Command::CopyToOtherPanel));
    EXPECT_EQ(config.keyStroke(Command::Viewer)->bindingName(), "f9");
    EXPECT_EQ(config.superModifiers(), Modifiers::Option | Modifiers::Command);
    EXPECT_EQ(config.keyStroke(TileAction::NewPanel)->bindingName(), "option+cmd+return");
    EXPECT_TRUE(config.commandKeymap().contains(*KeyStroke::parse("f9", {})));
    // An unknown name falls back to Option, and keymap() reports it.
    config.superKey = "hyper";
    EXPECT_EQ(config.superModifiers(), Modifiers::Option);
    EXPECT_TRUE(config.keymap().second.join("\n").contains("hyper"));
}

TEST(VennadelConfig, UserCommandKeysNeverTakeAKeyAlreadyInUse)
{
    VennadelConfig config;
    const auto command = [](const char *name, std::optional<QString> key) {
        UserCommand c;
        c.name = QString::fromUtf8(name);
        c.command = "true";
        c.key = key;
        return c;
    };
    // Panel wants the stroke of a tile action, Copy that of a built-in command, and Second the one
    // First already took. Broken does not parse and NoKey has nothing to bind. That leaves First
    // and Own, so among user commands the earlier one wins.
    config.userCommands = { command("Panel", "super+return"), command("Copy", "f5"),        command("First", "ctrl+p"),
                            command("Second", "ctrl+p"),      command("Broken", "hyper+x"), command("NoKey", {}),
                            command("Own", "shift+f9") };
    const auto map = config.userCommandKeymap();
    EXPECT_EQ(map.size(), 2);
    // value() returns an empty command for an absent stroke, so checking the name also proves that
    // the stroke is there.
    EXPECT_EQ(map.value(*KeyStroke::parse("ctrl+p", {})).name, "First");
    EXPECT_EQ(map.value(*KeyStroke::parse("shift+f9", {})).name, "Own");
    // Refused user command keys are reported through keymap(), not by userCommandKeymap() itself.
    const QString problems = config.keymap().second.join("\n");
    for (const char *named : { "Panel", "Copy", "Second", "Broken" })
        EXPECT_TRUE(problems.contains(QLatin1String(named))) << named << "\n" << problems.toStdString();
    EXPECT_FALSE(problems.contains("Own"));
}

TEST(VennadelConfig, ResolvedColoursAndAppearanceFollowTheTheme)
{
    VennadelConfig config;
    // The theme is "none" at first, so the built-in colour applies and the appearance stays with
    // the system.
    EXPECT_EQ(config.resolvedActiveBorderColor(), "#89b4fa");
    EXPECT_EQ(config.resolvedAppearance(), Appearance::System);
    config.theme = "Catppuccin-Latte";
    EXPECT_EQ(config.resolvedActiveBorderColor(), Theme::named("catppuccin-latte")->accent);
    EXPECT_EQ(config.resolvedInactiveBorderColor(), Theme::named("catppuccin-latte")->inactiveBorder);
    // With the appearance left at System, the theme decides: this one is not dark, so the result
    // is Light.
    EXPECT_EQ(config.resolvedAppearance(), Appearance::Light);
    config.theme = "nord";
    EXPECT_EQ(config.resolvedAppearance(), Appearance::Dark);
    // An explicit appearance wins over the theme, even over a dark one.
    config.appearance = Appearance::Light;
    EXPECT_EQ(config.resolvedAppearance(), Appearance::Light);
    // An explicit colour wins for its own border, while the inactive border still follows the
    // theme.
    config.activeBorderColor = "#ff0000";
    EXPECT_EQ(config.resolvedActiveBorderColor(), "#ff0000");
    EXPECT_EQ(config.resolvedInactiveBorderColor(), Theme::named("nord")->inactiveBorder);
    // An unknown theme behaves like "none": built-in colours and the system's appearance, plus a
    // problem line from keymap().
    config.theme = "solarized";
    config.appearance = Appearance::System;
    EXPECT_EQ(config.resolvedAppearance(), Appearance::System);
    EXPECT_EQ(config.resolvedInactiveBorderColor(), "#45475a");
    EXPECT_TRUE(config.keymap().second.join("\n").contains("solarized"));
}
