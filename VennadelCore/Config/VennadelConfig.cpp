/*
 * Turns a JSON settings file into a configuration and back, driven by one table that holds a
 * reader and a writer for each key. Bytes are parsed by read and handed to fromJson, which walks
 * the table, fills a default configuration with the usable values and gathers a line for what it
 * drops; toJson walks the same table the other way. An edit of an existing file goes through
 * changing, which works on the JSON object itself and not on a configuration. Keys and theme
 * colours are worked out on demand from the fields, and keymap and userCommandKeymap must judge a
 * command's key by the same tests in the same order.
 */
#include "VennadelConfig.h"

#include "Base/CoreText.h"
#include "Config/HexColor.h"
#include "Config/Theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace {

QString quoted(const QString &text)
{
    return QChar(0x201C) + text + QChar(0x201D);
}

// The reason goes between a colon and a full stop, so the texts the readers return are clauses
// that start in lower case and have no full stop of their own.
QString dropped(const QString &key, const QString &why)
{
    return CoreText::format(CoreText::tr("“%@” was ignored: %@."), { key, why });
}

// One key: how to read it into a configuration (returns the reason when the value cannot be used, adding any
// finer problem lines itself) and how to write it.
struct Setting
{
    QString key;
    // Returning nothing means the value was taken over. The lines in the list are passed on only
    // in that case, so a reader that refuses the whole value has to say everything in its returned
    // reason.
    std::function<std::optional<QString>(const QJsonValue &, VennadelConfig &, QStringList &)> read;
    std::function<QJsonValue(const VennadelConfig &)> write;
};

// The JSON type must match exactly: 1 or "true" is refused, not converted. As in the other read
// helpers here, the field is assigned only after the check, so a refused value leaves what was
// there before.
std::optional<QString> readBool(const QJsonValue &value, bool &field)
{
    if (!value.isBool())
        return CoreText::tr("it must be true or false");
    field = value.toBool();
    return std::nullopt;
}

std::optional<QString> readText(const QJsonValue &value, QString &field)
{
    if (!value.isString())
        return CoreText::tr("it must be a text in double quotes");
    field = value.toString();
    return std::nullopt;
}

// Reads a number within a range whose two ends both count as valid: with 0 and 1, the values 0 and
// 1 pass and 1.5 is refused with "a number from 0 to 1". A setting that has to exclude an end
// needs a reader of its own, as resizeStep has.
std::optional<QString> readNumber(const QJsonValue &value, double &field, double minimum, double maximum)
{
    if (!value.isDouble())
        return CoreText::tr("it must be a number");
    const double number = value.toDouble();
    if (!(number >= minimum && number <= maximum)) {
        // An infinite maximum stands for no upper limit. It gets a wording of its own, so that -2
        // for such a setting is answered with "0 or more" and not with a range that ends in
        // infinity.
        if (maximum == std::numeric_limits<double>::infinity())
            return CoreText::format(CoreText::tr("it must be a number, %@ or more"), { QString::number(minimum) });
        return CoreText::format(CoreText::tr("it must be a number from %@ to %@"),
                                { QString::number(minimum), QString::number(maximum) });
    }
    field = number;
    return std::nullopt;
}

// The parse serves only as a test. The text is stored as it was written, so writing the
// configuration gives back the same spelling.
std::optional<QString> readColor(const QJsonValue &value, QString &field)
{
    if (!value.isString() || !HexColor::parse(value.toString()))
        return CoreText::tr("it must be a colour such as “#89b4fa”");
    field = value.toString();
    return std::nullopt;
}

// Reads a text that names an enum value. What is accepted is decided by the parse function alone;
// the choices only fill the message, so a new enum value must be added to the list at the call as
// well or the message will not mention it.
template<typename Enum>
std::optional<QString> readChoice(const QJsonValue &value, Enum &field, std::optional<Enum> (*parse)(const QString &),
                                  const QStringList &choices)
{
    const auto choice = value.isString() ? parse(value.toString()) : std::nullopt;
    if (!choice) {
        QStringList names;
        for (const QString &name : choices)
            names.append(quoted(name));
        return CoreText::format(CoreText::tr("it must be one of %@"), { names.join(QStringLiteral(", ")) });
    }
    field = *choice;
    return std::nullopt;
}

// The table behind reading, writing, the key list and the defaults. A setting added here takes
// part in all four; a field without an entry is neither read nor written. It is built on the first
// call and kept, so the returned reference stays valid for later callers.
const QList<Setting> &settings()
{
    using Config = VennadelConfig;
    static const QList<Setting> table = [] {
        QList<Setting> list;
        // The helpers take a pointer to a member, so one pair of lambdas serves every field of
        // that type. The stored lambdas must copy that pointer: they outlive the helper call, and
        // a reference to its parameter would dangle once the table is in use.
        const auto boolean = [&](const char *key, bool Config::*field) {
            list.append({ QLatin1String(key),
                          [field](const QJsonValue &v, Config &c, QStringList &) { return readBool(v, c.*field); },
                          [field](const Config &c) { return QJsonValue(c.*field); } });
        };
        const auto text = [&](const char *key, QString Config::*field) {
            list.append({ QLatin1String(key),
                          [field](const QJsonValue &v, Config &c, QStringList &) { return readText(v, c.*field); },
                          [field](const Config &c) { return QJsonValue(c.*field); } });
        };
        // The stored reader copies both limits along with the member pointer, because it runs long
        // after this call has ended.
        const auto number = [&](const char *key, double Config::*field, double minimum, double maximum) {
            list.append({ QLatin1String(key),
                          [=](const QJsonValue &v, Config &c, QStringList &) {
                              return readNumber(v, c.*field, minimum, maximum);
                          },
                          [field](const Config &c) { return QJsonValue(c.*field); } });
        };
        const auto color = [&](const char *key, QString Config::*field) {
            list.append({ QLatin1String(key),
                          [field](const QJsonValue &v, Config &c, QStringList &) { return readColor(v, c.*field); },
                          [field](const Config &c) { return QJsonValue(c.*field); } });
        };
        constexpr double unbounded = std::numeric_limits<double>::infinity();

        boolean("activeGlow", &Config::activeGlow);
        boolean("focusAnimation", &Config::focusAnimation);
        boolean("showHiddenFiles", &Config::showHiddenFiles);
        boolean("terminalFollowsPanel", &Config::terminalFollowsPanel);
        boolean("verifyCopies", &Config::verifyCopies);
        boolean("showWorkspaceBar", &Config::showWorkspaceBar);
        boolean("ignoreFoldersWhenSelectingByMask", &Config::ignoreFoldersWhenSelectingByMask);
        boolean("showGitStatus", &Config::showGitStatus);
        text("super", &Config::superKey);
        text("textEditor", &Config::textEditor);
        text("theme", &Config::theme);
        text("terminalFont", &Config::terminalFont);
        text("language", &Config::language);
        number("borderWidth", &Config::borderWidth, 0, unbounded);
        number("activeBorderWidth", &Config::activeBorderWidth, 0, unbounded);
        number("cornerRadius", &Config::cornerRadius, 0, unbounded);
        number("inactiveDimming", &Config::inactiveDimming, 0, 1);
        color("activeBorderColor", &Config::activeBorderColor);
        color("inactiveBorderColor", &Config::inactiveBorderColor);

        // Both ends are excluded here, which readNumber cannot express: 0.05 is taken, while 0 and
        // 1 are refused.
        list.append({ QStringLiteral("resizeStep"),
                      [](const QJsonValue &v, Config &c, QStringList &) -> std::optional<QString> {
                          if (!v.isDouble() || !(v.toDouble() > 0 && v.toDouble() < 1))
                              return CoreText::tr("it must be a number above 0 and below 1");
                          c.resizeStep = v.toDouble();
                          return std::nullopt;
                      },
                      [](const Config &c) { return QJsonValue(c.resizeStep); } });
        list.append({ QStringLiteral("terminalFontSize"),
                      [](const QJsonValue &v, Config &c, QStringList &) -> std::optional<QString> {
                          if (!v.isDouble())
                              return CoreText::tr("it must be a number");
                          c.terminalFontSize = std::max(0.0, v.toDouble()); // a negative size counts as 0
                          return std::nullopt;
                      },
                      [](const Config &c) { return QJsonValue(c.terminalFontSize); } });
        // A whole number below 10 is raised without a problem line: 3 and -5 both become 10, 500
        // stays, and 2.5 is refused. A raised value is also what gets written later, so 3 in the
        // file comes back as 10.
        list.append({ QStringLiteral("folderHistoryLimit"),
                      [](const QJsonValue &v, Config &c, QStringList &) -> std::optional<QString> {
                          // For a value that is not a number this gives 0, which would pass the
                          // other two tests, so the type test in the condition is what refuses it.
                          const double n = v.toDouble();
                          // The size is tested before the conversion to int further down, since
                          // converting a double that does not fit into an int is undefined in C++.
                          if (!v.isDouble() || n != std::floor(n) || std::fabs(n) > INT_MAX)
                              return CoreText::tr("it must be a whole number");
                          c.folderHistoryLimit = std::max(10, int(n)); // never below 10
                          return std::nullopt;
                      },
                      [](const Config &c) { return QJsonValue(c.folderHistoryLimit); } });
        list.append({ QStringLiteral("gaps"),
                      [](const QJsonValue &v, Config &c, QStringList &problems) -> std::optional<QString> {
                          if (!v.isObject())
                              return CoreText::tr(
                                  "it must be an object with the numbers “inner” and “outer”, 0 or more");
                          const QJsonObject object = v.toObject();
                          // Each side is read on its own: a bad one keeps its default and is named.
                          Gaps gaps;
                          // Works on a fresh Gaps that replaces the old one at the end. For
                          // {"inner": 8, "outer": -1} the result is inner 8 and the default outer,
                          // with one line about "gaps.outer".
                          for (auto [name, field] :
                               { std::pair { "inner", &Gaps::inner }, std::pair { "outer", &Gaps::outer } }) {
                              const QJsonValue side = object.value(QLatin1String(name));
                              // A side left out keeps its default in silence. A side given as null
                              // is not undefined, so it goes on to the number test and is
                              // reported, unlike a null for a whole setting, which counts as
                              // missing.
                              if (side.isUndefined())
                                  continue;
                              if (!side.isDouble() || !(side.toDouble() >= 0)) {
                                  problems.append(dropped(QStringLiteral("gaps.") + QLatin1String(name),
                                                          CoreText::format(CoreText::tr("it must be a number, %@ or more"),
                                                                           { QStringLiteral("0") })));
                                  continue;
                              }
                              gaps.*field = side.toDouble();
                          }
                          c.gaps = gaps;
                          return std::nullopt;
                      },
                      [](const Config &c) {
                          return QJsonValue(QJsonObject { { QStringLiteral("inner"), c.gaps.inner },
                                                          { QStringLiteral("outer"), c.gaps.outer } });
                      } });
        list.append({ QStringLiteral("sizeFormat"),
                      [](const QJsonValue &v, Config &c, QStringList &) {
                          return readChoice(v, c.sizeFormat, &sizeFormatFromRawValue, { "exact", "short" });
                      },
                      [](const Config &c) { return QJsonValue(rawValue(c.sizeFormat)); } });
        list.append({ QStringLiteral("viewerOpensIn"),
                      [](const QJsonValue &v, Config &c, QStringList &) {
                          return readChoice(v, c.viewerOpensIn, &viewerPlacementFromRawValue, { "window", "tile" });
                      },
                      [](const Config &c) { return QJsonValue(rawValue(c.viewerOpensIn)); } });
        list.append({ QStringLiteral("appearance"),
                      [](const QJsonValue &v, Config &c, QStringList &) {
                          return readChoice(v, c.appearance, &appearanceFromRawValue, { "system", "light", "dark" });
                      },
                      [](const Config &c) { return QJsonValue(rawValue(c.appearance)); } });
        // Good entries keep their order and repeats are kept too. An unknown entry costs only
        // itself and a line; an empty list is a valid value and leaves the configuration with no
        // columns.
        list.append({ QStringLiteral("columns"),
                      [](const QJsonValue &v, Config &c, QStringList &problems) -> std::optional<QString> {
                          if (!v.isArray())
                              return CoreText::tr("it must be a list of column names");
                          QList<PanelColumn> columns;
                          for (const QJsonValue &entry : v.toArray()) {
                              // The conversion gives an empty text for an entry that is not a
                              // string, so the type is tested as well as the lookup.
                              if (const auto column = panelColumnFromRawValue(entry.toString());
                                  entry.isString() && column) {
                                  columns.append(*column);
                              } else {
                                  QStringList names;
                                  for (PanelColumn known : allPanelColumns())
                                      names.append(rawValue(known));
                                  // An unknown text is shown in quotes. Another kind of value is
                                  // shown as JSON, and since a JSON document holds an array or an
                                  // object at its top, it is wrapped in a list first: the number 5
                                  // appears as [5].
                                  problems.append(CoreText::format(CoreText::tr("The column %@ in “columns” was ignored: the columns are %@."),
                                      { entry.isString()
                                            ? quoted(entry.toString())
                                            : QString::fromUtf8(
                                                QJsonDocument(QJsonArray { entry }).toJson(QJsonDocument::Compact)),
                                        names.join(QStringLiteral(", ")) }));
                              }
                          }
                          c.columns = columns;
                          return std::nullopt;
                      },
                      [](const Config &c) {
                          QJsonArray names;
                          for (PanelColumn column : c.columns)
                              names.append(rawValue(column));
                          return QJsonValue(names);
                      } });
        // Only the shape is checked here: an object whose values are lists of texts. Whether a
        // name exists or a key text can be parsed is not looked at, so such entries go into the
        // overrides as they are.
        list.append({ QStringLiteral("bindings"),
                      [](const QJsonValue &v, Config &c, QStringList &problems) -> std::optional<QString> {
                          if (!v.isObject())
                              return CoreText::tr(
                                  "it must be an object of action and command names, each with a list of keys");
                          KeyBindings::Overrides overrides;
                          const QJsonObject object = v.toObject();
                          for (auto it = object.begin(); it != object.end(); ++it) {
                              QStringList texts;
                              // One entry that is not a text spoils the whole list for that name,
                              // while the other names are kept. A value that is no list gives an
                              // empty array, so the loop does nothing and the flag stays false. An
                              // empty list is usable and is stored as an override without keys.
                              bool usable = it.value().isArray();
                              for (const QJsonValue &text : it.value().toArray()) {
                                  usable = usable && text.isString();
                                  texts.append(text.toString());
                              }
                              if (usable) {
                                  overrides.insert(it.key(), texts);
                              } else {
                                  problems.append(CoreText::format(CoreText::tr("The keys of “%@” in “bindings” were ignored: they must be a list "
                                                     "of texts such as [\"super+return\"]."),
                                      { it.key() }));
                              }
                          }
                          c.bindingOverrides = overrides;
                          return std::nullopt;
                      },
                      [](const Config &c) {
                          QJsonObject object;
                          for (auto it = c.bindingOverrides.begin(); it != c.bindingOverrides.end(); ++it)
                              object.insert(it.key(), QJsonArray::fromStringList(it.value()));
                          return QJsonValue(object);
                      } });
        // A list of records read one by one with the record type's fromJson: an entry that cannot be used is
        // dropped with a line of its own (`droppedLine` gets its place in the list, from 1, and the reason).
        const auto records = [&](const char *key, auto Config::*field, auto notAList, auto droppedLine) {
            using Record = typename std::remove_reference_t<decltype(Config().*field)>::value_type;
            list.append({ QLatin1String(key),
                          [=](const QJsonValue &v, Config &c, QStringList &problems) -> std::optional<QString> {
                              if (!v.isArray())
                                  return notAList();
                              QList<Record> entries;
                              const QJsonArray array = v.toArray();
                              // The place is counted in the list as the file has it, not among the
                              // entries kept: if the second of three is bad, the message says 2
                              // and the third moves up to second place in the result.
                              for (qsizetype i = 0; i < array.size(); ++i) {
                                  if (const Result<Record> entry = Record::fromJson(array.at(i)))
                                      entries.append(*entry);
                                  else
                                      problems.append(droppedLine(i + 1, entry.error().text()));
                              }
                              c.*field = entries;
                              return std::nullopt;
                          },
                          [field](const Config &c) {
                              QJsonArray array;
                              for (const Record &entry : c.*field)
                                  array.append(entry.toJson());
                              return QJsonValue(array);
                          } });
        };
        records(
            "toolbarTools", &Config::toolbarTools,
            [] { return CoreText::tr("it must be a list of tools"); },
            [](qsizetype n, const QString &why) {
                return CoreText::format(CoreText::tr("Tool %lld in “toolbarTools” was ignored: %@."), { n, why });
            });
        records(
            "userCommands", &Config::userCommands,
            [] { return CoreText::tr("it must be a list of commands"); },
            [](qsizetype n, const QString &why) {
                return CoreText::format(CoreText::tr("Command %lld in “userCommands” was ignored: %@."), { n, why });
            });
        // Sorted once all entries are in, so the order of the code above does not matter. This
        // order is the one seen in keys() and in the missing keys and problem lines of a reading.
        std::sort(list.begin(), list.end(), [](const Setting &a, const Setting &b) { return a.key < b.key; });
        return list;
    }();
    return table;
}

} // namespace

const QStringList &VennadelConfig::keys()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Setting &setting : settings())
            list.append(setting.key);
        return list;
    }();
    return names;
}

// The defaults come from writing out a configuration nobody has changed, so they cannot drift from
// the field initialisers. They are computed once; a key outside the table gives an undefined
// value.
QJsonValue VennadelConfig::defaultValue(const QString &key)
{
    static const QJsonObject defaults = VennadelConfig().toJson();
    return defaults.value(key);
}

QList<ToolbarTool> VennadelConfig::defaultToolbarTools()
{
    // Debian's x-terminal-emulator alternative names whichever terminal is installed.
    return { ToolbarTool { QStringLiteral("Terminal"), QStringLiteral("x-terminal-emulator"),
                           QStringLiteral("utilities-terminal"), ToolbarTool::Target::Folder } };
}

// Never fails as a whole: what cannot be used keeps its default and is described in the problems.
// The loop goes over the table and not over the object, so a key the table does not have is passed
// over without a line.
VennadelConfig::Reading VennadelConfig::fromJson(const QJsonObject &object)
{
    Reading reading;
    for (const Setting &setting : settings()) {
        const QJsonValue value = object.value(setting.key);
        // A null counts as absent: the default stays and the key is listed as missing, not as a
        // problem.
        if (value.isUndefined() || value.isNull()) {
            reading.missingKeys.append(setting.key);
            continue;
        }
        // A reader changes the configuration only when it can use the value.
        QStringList details;
        // Either the setting is refused and gets one line with its key, or it was taken over and
        // the lines about its dropped parts are added, if there are any.
        if (const auto why = setting.read(value, reading.config, details))
            reading.problems.append(dropped(setting.key, *why));
        else
            reading.problems.append(details);
    }
    return reading;
}

// Fails only when the bytes are not JSON or the top value is not an object. Bad values inside the
// object do not make it fail; they come back in the reading's problems.
Result<VennadelConfig::Reading> VennadelConfig::read(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The line of the offset helps with a hand-edited file.
        const qsizetype offset = std::min<qsizetype>(parseError.offset, bytes.size());
        // Counts the line breaks before the place of the error and adds one, so an error on the
        // first line gives 1 and one after two line breaks gives 3.
        const qsizetype line = bytes.left(offset).count('\n') + 1;
        return Error(Error::Unreadable, QString(),
                     CoreText::format(CoreText::tr("The file isn't valid JSON (%@, line %lld)."),
                                      { parseError.errorString(), line }));
    }
    if (!document.isObject())
        return Error(Error::Unreadable, QString(), CoreText::tr("The file doesn't hold a JSON object."));
    return fromJson(document.object());
}

// Writes every setting of the table, also those that still have their default, so the result is a
// complete configuration.
QJsonObject VennadelConfig::toJson() const
{
    QJsonObject object;
    for (const Setting &setting : settings())
        object.insert(setting.key, setting.write(*this));
    return object;
}

QByteArray VennadelConfig::serialize(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Returns the file's text with some settings replaced. Because the parsed object is edited, keys
// the table does not know and values the readers would refuse survive unless they are changed
// here. Bytes that cannot be parsed give an error and no text, so a damaged file is not replaced
// by a new one.
Result<QByteArray> VennadelConfig::changing(const QJsonObject &changes, const BindingChanges &bindings,
                                            const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return Error(Error::Unreadable, QString(),
                     CoreText::tr("The file couldn't be changed because it isn't in the correct format."));
    }
    QJsonObject object = document.object();
    // The values go in without a check by the table's readers. An undefined value removes its key
    // from the object, as QJsonObject does on insert.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        object.insert(it.key(), it.value());
    // Runs after the plain changes, so a "bindings" object among those is the base that the single
    // bindings are merged into. Without binding changes the object gets no "bindings" entry of its
    // own.
    if (!bindings.isEmpty()) {
        // When the entry is absent or not an object this starts from an empty one, and the names
        // not mentioned in the changes keep their keys.
        QJsonObject entries = object.value(QLatin1String("bindings")).toObject();
        for (auto it = bindings.begin(); it != bindings.end(); ++it) {
            // A binding change without a value means back to the defaults. If the defaults are two
            // keys, those two are written; a tile action without default keys gets an empty list;
            // any other name without default keys loses its entry.
            const auto defaults = KeyBindings::defaultBindings(it.key());
            if (it.value()) {
                entries.insert(it.key(), QJsonArray::fromStringList(*it.value()));
            } else if (defaults && (TileAction::fromRawValue(it.key()) || !defaults->isEmpty())) {
                // The defaults are written out (a tile action's even when it has none).
                entries.insert(it.key(), QJsonArray::fromStringList(*defaults));
            } else {
                entries.remove(it.key());
            }
        }
        object.insert(QStringLiteral("bindings"), entries);
    }
    return serialize(object);
}

// Gives the keymap of the bindings together with the problems that show only when settings are
// seen side by side: an unknown theme, and command keys that cannot be parsed or are already in
// use. The commands' own keys are not in the returned map; userCommandKeymap gives those.
std::pair<QHash<KeyStroke, TileAction>, QStringList> VennadelConfig::keymap() const
{
    const KeyBindings keys = keyBindings();
    QStringList problems = keys.problems();
    // An empty theme and "none" in any letter case mean that no theme is wanted, so neither is
    // reported as unknown.
    if (!theme.isEmpty() && theme.toLower() != QLatin1String("none") && !Theme::named(theme)) {
        QStringList names;
        for (const Theme &known : Theme::all())
            names.append(known.name);
        problems.append(CoreText::format(CoreText::tr("The theme “%@” isn't known; the themes are none, %@."),
                                         { theme, names.join(QStringLiteral(", ")) }));
    }
    // Remembers which command got a key, so that a later one wanting the same key can be told the
    // name. The list order decides: of two commands on ctrl+p the first keeps it.
    QHash<KeyStroke, QString> taken;
    for (const UserCommand &command : userCommands) {
        if (!command.key)
            continue;
        const Result<KeyStroke> stroke = KeyStroke::parse(*command.key, keys.superModifiers());
        if (!stroke) {
            problems.append(CoreText::format(CoreText::tr("The key “%@” of the command “%@” was ignored: %@."),
                                             { *command.key, command.name, stroke.error().text() }));
        } else if (keys.isBound(*stroke)) {
            // The owner is looked up among the tile actions first and then among the commands. The
            // second lookup is used without a test, so this relies on isBound being true only for
            // a stroke found in one of these two maps.
            const auto action = keys.keymap().constFind(*stroke);
            const QString owner = action != keys.keymap().cend() ? action->rawValue()
                                                                 : keys.commandKeymap().constFind(*stroke)->rawValue();
            problems.append(CoreText::format(CoreText::tr("The key %@ of the command “%@” was ignored: it belongs "
                                                            "to “%@”."),
                                             { stroke->caption(), command.name, owner }));
        } else if (taken.contains(*stroke)) {
            problems.append(CoreText::format(CoreText::tr("The key %@ of the command “%@” was ignored: the command "
                                                            "“%@” has it."),
                                             { stroke->caption(), command.name, taken.value(*stroke) }));
        } else {
            taken.insert(*stroke, command.name);
        }
    }
    return { keys.keymap(), problems };
}

// Applies the tests of keymap without the messages: a key that cannot be parsed, is bound already
// or was taken by an earlier command is left out. A change to the precedence in one of the two
// must be made in the other, or the reported problems will not match the keys that work.
QHash<KeyStroke, UserCommand> VennadelConfig::userCommandKeymap() const
{
    const KeyBindings keys = keyBindings();
    QHash<KeyStroke, UserCommand> map;
    for (const UserCommand &command : userCommands) {
        if (!command.key)
            continue;
        const auto stroke = KeyStroke::parse(*command.key, keys.superModifiers());
        if (stroke && !keys.isBound(*stroke) && !map.contains(*stroke))
            map.insert(*stroke, command);
    }
    return map;
}

// The theme's accent applies only while the colour setting still has its default text, so a colour
// of the user's own wins over the theme. The default written out in the file cannot be told from
// one left out. The texts are compared exactly, so the same colour in another letter case counts
// as the user's own.
QString VennadelConfig::resolvedActiveBorderColor() const
{
    const auto known = Theme::named(theme);
    if (known && activeBorderColor == VennadelConfig().activeBorderColor)
        return known->accent;
    return activeBorderColor;
}

// Follows the rule of the active border with its own default, so a user can set one of the two
// colours and leave the other to the theme.
QString VennadelConfig::resolvedInactiveBorderColor() const
{
    const auto known = Theme::named(theme);
    if (known && inactiveBorderColor == VennadelConfig().inactiveBorderColor)
        return known->inactiveBorder;
    return inactiveBorderColor;
}

// An explicit light or dark wins, then the known theme's own brightness. With neither, System is
// returned, so callers must still handle that value.
Appearance VennadelConfig::resolvedAppearance() const
{
    if (appearance != Appearance::System)
        return appearance;
    if (const auto known = Theme::named(theme))
        return known->isDark ? Appearance::Dark : Appearance::Light;
    return appearance;
}
