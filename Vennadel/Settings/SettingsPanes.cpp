/*
 * Fills the panes of the settings window by calling the row builders of SettingsForm in the order
 * the rows appear. A row pairs a key of the settings file with a getter for the matching
 * configuration field, and the two must name the same setting: edits are written under the key,
 * while the getter supplies what is shown after each update. Enum settings are turned into strings
 * by their getters, and these strings must match the values in the popup's choices. The functions
 * keep no state of their own; what lives on is held by the form and its widgets.
 */
#include "SettingsPanes.h"

#include "SettingsForm.h"
#include "ThemeChooser.h"

#include "Config/Theme.h"
#include "Config/VennadelConfig.h"
#include "Support/Localization.h"

#include <QJsonObject>
#include <QPointer>

namespace {

using Choices = QList<std::pair<QString, QString>>;

// The names must equal the values of the Appearance popup, which would otherwise add the unknown
// string as an extra entry. Values other than Light and Dark come out as "system".
QString appearanceName(Appearance appearance)
{
    switch (appearance) {
    case Appearance::Light: return QStringLiteral("light");
    case Appearance::Dark: return QStringLiteral("dark");
    default: return QStringLiteral("system");
    }
}

// A border colour left at its default stands for the theme's own colour while a theme is chosen.
QString shownBorder(const VennadelConfig &config, bool active)
{
    return active ? config.resolvedActiveBorderColor() : config.resolvedInactiveBorderColor();
}

} // namespace

void SettingsPanes::general(SettingsForm &form)
{
    // The entry for the system's language comes first, followed by the languages of the
    // application under their own names; the code is what gets stored.
    Choices languages { { QStringLiteral("system"), tr("As in the system") } };
    for (const QString &code : Localization::languages())
        languages.append({ code, Localization::nativeName(code) });
    form.popup(tr("Language:"), QStringLiteral("language"),
               [](const VennadelConfig &config) { return config.language; }, languages);
    form.note(tr("The language changes the next time Vennadel starts."));
    form.app(tr("Text editor:"), QStringLiteral("textEditor"),
             [](const VennadelConfig &config) { return config.textEditor; },
             tr("The system's application for plain text"));
    // The getter maps Tile to "tile" and whatever else to "window", so the popup finds its entry
    // without adding one.
    form.popup(tr("F3 shows files:"), QStringLiteral("viewerOpensIn"),
               [](const VennadelConfig &config) {
                   return config.viewerOpensIn == ViewerPlacement::Tile ? QStringLiteral("tile")
                                                                        : QStringLiteral("window");
               },
               { { QStringLiteral("window"), tr("In a window of their own") },
                 { QStringLiteral("tile"), tr("As a tile next to the panel") } });
    form.checkbox(tr("The terminal follows the active file panel"), QStringLiteral("terminalFollowsPanel"),
                  [](const VennadelConfig &config) { return config.terminalFollowsPanel; });
    form.terminalFont();
    // A whole-number field from 10 to 1000 in steps of 10. The empty unit leaves out the suffix,
    // and the limit is converted to double because number() works in doubles for whole numbers
    // too.
    form.number(tr("Folders in the history:"), QStringLiteral("folderHistoryLimit"),
                [](const VennadelConfig &config) { return double(config.folderHistoryLimit); }, 10, 1000, 10, {},
                true);
    form.defaultFileViewer();
    form.fileButton();
}

void SettingsPanes::appearance(SettingsForm &form)
{
    Choices themes { { QStringLiteral("none"), tr("System Colors") } };
    for (const Theme &theme : Theme::all())
        themes.append({ theme.name, theme.title });
    // A configured name that belongs to no theme is shown as "none". Passing the raw name on would
    // make popup() add it to the list as if it could be chosen.
    form.popup(tr("Theme:"), QStringLiteral("theme"),
               [](const VennadelConfig &config) {
                   const std::optional<Theme> theme = Theme::named(config.theme);
                   return theme ? theme->name : QStringLiteral("none");
               },
               themes);
    // A second control for the key "theme", beside the popup. Neither knows of the other: a choice
    // in one is written, and update() then brings both to the same theme.
    auto *chooser = new ThemeChooser(form.config());
    // The callback is kept by the chooser, which can outlive the form, so it holds a QPointer and
    // not the reference passed to this function.
    chooser->onChoose = [form = QPointer<SettingsForm>(&form)](const QString &name) {
        if (form)
            form->write({ { QStringLiteral("theme"), name } });
    };
    // Placing the chooser in the grid gives it its parent. The empty label leaves the left column
    // blank, so that the chooser stands under the theme popup.
    form.add({}, chooser, [chooser](const VennadelConfig &config) { chooser->update(config); });
    form.popup(tr("Appearance:"), QStringLiteral("appearance"),
               [](const VennadelConfig &config) { return appearanceName(config.appearance); },
               { { QStringLiteral("system"), tr("As in the system") },
                 { QStringLiteral("light"), tr("Light") },
                 { QStringLiteral("dark"), tr("Dark") } });
    form.note(tr("With a theme, “As in the system” follows the theme, dark or light."));
    form.color(tr("Active border:"), QStringLiteral("activeBorderColor"),
               [](const VennadelConfig &config) { return shownBorder(config, true); });
    form.color(tr("Other borders:"), QStringLiteral("inactiveBorderColor"),
               [](const VennadelConfig &config) { return shownBorder(config, false); });
    // Writing the default border colours, and not the theme's current ones, lets the borders go on
    // following the theme when another is chosen later. Both keys go out in a single edit.
    const VennadelConfig defaults;
    form.button(tr("Use the Theme's Colors"),
                { { QStringLiteral("activeBorderColor"), defaults.activeBorderColor },
                  { QStringLiteral("inactiveBorderColor"), defaults.inactiveBorderColor } });
    // The widths and the corner radius take one decimal, so 1.5 pt can be entered; the arrows move
    // by a whole point.
    form.number(tr("Border:"), QStringLiteral("borderWidth"),
                [](const VennadelConfig &config) { return config.borderWidth; }, 0, 10, 1, QStringLiteral("pt"), false);
    form.number(tr("Active border:"), QStringLiteral("activeBorderWidth"),
                [](const VennadelConfig &config) { return config.activeBorderWidth; }, 0, 10, 1, QStringLiteral("pt"),
                false);
    form.number(tr("Corners:"), QStringLiteral("cornerRadius"),
                [](const VennadelConfig &config) { return config.cornerRadius; }, 0, 24, 1, QStringLiteral("pt"),
                false);
    form.checkbox(tr("The active tile glows in its color"), QStringLiteral("activeGlow"),
                  [](const VennadelConfig &config) { return config.activeGlow; });
    // The slider runs from 0 to 60 hundredths, so at its right end the stored value is 0.6.
    form.slider(tr("Fade the other tiles:"), QStringLiteral("inactiveDimming"),
                [](const VennadelConfig &config) { return config.inactiveDimming; }, 0, 0.6);
    form.checkbox(tr("Flash the tile that gets the focus"), QStringLiteral("focusAnimation"),
                  [](const VennadelConfig &config) { return config.focusAnimation; });
    // The same row also closes the tiles pane; each one follows the updates of its own form.
    form.problems();
}

void SettingsPanes::tiles(SettingsForm &form)
{
    Choices supers;
    // A name added here must be one that fromNames() understands, since its result is dereferenced
    // without a check. The name is stored, and the caption made from it is what the user sees.
    for (const char *names : { "option", "cmd", "option+cmd" }) {
        const QString value = QString::fromLatin1(names);
        supers.append({ value, Modifiers::fromNames(value)->caption() });
    }
    form.popup(tr("Super key:"), QStringLiteral("super"),
               [](const VennadelConfig &config) { return config.superKey; }, supers);
    form.note(tr("Super is the modifier of the window's keys, like Super + Return for a new file panel."));
    form.gaps();
    form.checkbox(tr("Show the workspaces as tabs"), QStringLiteral("showWorkspaceBar"),
                  [](const VennadelConfig &config) { return config.showWorkspaceBar; });
    form.note(tr("A bar above the tiles shows the workspaces of the window, by their names or folders; “+” starts "
                 "a new one."));
    // Stored as a fraction and shown in percent: 0.05 appears as 5, and an entry of 7 is divided
    // by 100 and stored as 0.07. The factor in the getter and the divisor at the end have to
    // change together, or the value would shift with each edit.
    form.number(tr("Resizing moves edges by:"), QStringLiteral("resizeStep"),
                [](const VennadelConfig &config) { return config.resizeStep * 100; }, 1, 50, 1, QStringLiteral("%"),
                false, 100);
    form.problems();
}

void SettingsPanes::panels(SettingsForm &form)
{
    form.columns();
    form.checkbox(tr("Show hidden files"), QStringLiteral("showHiddenFiles"),
                  [](const VennadelConfig &config) { return config.showHiddenFiles; });
    // Sizes other than Short are shown as "exact", so the getter returns one of the two values
    // listed below it.
    form.popup(tr("Sizes in the status bar:"), QStringLiteral("sizeFormat"),
               [](const VennadelConfig &config) {
                   return config.sizeFormat == SizeFormat::Short ? QStringLiteral("short") : QStringLiteral("exact");
               },
               { { QStringLiteral("exact"), tr("Exact, e.g. 4 831 207 424") },
                 { QStringLiteral("short"), tr("Rounded, e.g. 4.83 GB") } });
    form.checkbox(tr("Show the Git status in repositories"), QStringLiteral("showGitStatus"),
                  [](const VennadelConfig &config) { return config.showGitStatus; });
    form.checkbox(tr("Check copies against the originals"), QStringLiteral("verifyCopies"),
                  [](const VennadelConfig &config) { return config.verifyCopies; });
    form.note(tr("Reads both after copying, which takes longer; a move to another disk deletes the originals only "
                 "then."));
    form.checkbox(tr("Selecting by mask leaves the folders out"), QStringLiteral("ignoreFoldersWhenSelectingByMask"),
                  [](const VennadelConfig &config) { return config.ignoreFoldersWhenSelectingByMask; });
}
