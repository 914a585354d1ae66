/*
 * Checks how tiles, sessions and window records are written as JSON and read back. Writing is
 * pinned to an exact form, while reading is tested for how far a defect spreads: some cost one
 * optional value or one workspace, others the tile or the whole session. The sample from
 * twoTiles() serves both the round trip and, altered key by key, the damaged inputs.
 */
#include "Sessions/WindowSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Text that is not a JSON object yields an empty object and no error, so a typo in a literal shows
// up only as a failed read. Cases that expect a refusal therefore need literals that are valid
// JSON.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The ids are fixed so that a test can look one up as a key in the written JSON; they must be
// spelled as TileID writes them.
const char *const a = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char *const b = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

Session twoTiles()
{
    const TileID first = *TileID::fromString(QString::fromUtf8(a));
    const TileID second = *TileID::fromString(QString::fromUtf8(b));
    Session session;
    session.layout.root = LayoutNode::split(Axis::Horizontal, 0.4, LayoutNode::tile(first), LayoutNode::tile(second));
    session.layout.focused = second;
    session.tiles.insert(
        first,
        TileState::filePanel(QStringLiteral("/home/u"), FileSort { FileSort::Key::Size, false }, PanelView::Brief));
    session.tiles.insert(second, TileState::terminal(QStringLiteral("/tmp")));
    session.workspace = 2;
    session.workspaceName = QStringLiteral("Work");
    WorkspaceState other;
    other.name = QStringLiteral("Logs");
    // The first id is used again with a different state: a file panel in the shown workspace, a
    // viewer in workspace 5. Ids are resolved in the tiles of their own workspace, and the round
    // trip must keep the two apart.
    other.layout.root = LayoutNode::tile(first);
    other.tiles.insert(first, TileState::viewer(QStringLiteral("/var/log/syslog"), true));
    session.otherWorkspaces = QMap<int, WorkspaceState> { { 5, other } };
    return session;
}

} // namespace

TEST(TileState, JsonFormOfEachKind)
{
    // Each row is used in both directions. QJsonObject writes its keys sorted and the comparison
    // is by bytes, so a new row must list them alphabetically, as "ascending" before "key". Unset
    // options are left out, as the first row shows.
    const struct
    {
        TileState state;
        const char *json;
    } cases[] = {
        { TileState::filePanel("/p"), R"({"filePanel":{"path":"/p"}})" },
        { TileState::filePanel("/p", FileSort { FileSort::Key::Modified, false }, PanelView::Thumbnails),
          R"({"filePanel":{"path":"/p","sort":{"ascending":false,"key":"modified"},"view":"thumbnails"}})" },
        { TileState::terminal("/t"), R"({"terminal":{"directory":"/t"}})" },
        { TileState::viewer("/v", true), R"({"viewer":{"follow":true,"path":"/v"}})" },
        { TileState::quickView(), R"({"quickView":{}})" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QJsonDocument(c.state.toJson().toObject()).toJson(QJsonDocument::Compact), QByteArray(c.json));
        EXPECT_EQ(TileState::fromJson(parse(c.json)), c.state) << c.json;
    }
    // A sort or view that cannot be read falls back to the panel's default; a missing path loses the tile.
    const auto lenient = TileState::fromJson(parse(R"({"filePanel":{"path":"/p","sort":{"key":"colour"},"view":7}})"));
    ASSERT_TRUE(lenient);
    EXPECT_FALSE(lenient->sort);
    EXPECT_FALSE(lenient->view);
    EXPECT_FALSE(TileState::fromJson(parse(R"({"filePanel":{}})")));
    EXPECT_FALSE(TileState::fromJson(parse(R"({"browser":{"path":"/p"}})")));
    // Two kinds in one object are ambiguous, so neither is taken, although each would be readable
    // alone.
    EXPECT_FALSE(TileState::fromJson(parse(R"({"terminal":{"directory":"/t"},"quickView":{}})")));
}

TEST(WindowSession, RoundTripKeepsEverything)
{
    WindowSession window;
    window.session = twoTiles();
    window.frame = WindowSession::frameText(QRectF(100, 80, 1280, 800));
    window.isMain = true;
    EXPECT_EQ(*window.frame, QStringLiteral("{{100, 80}, {1280, 800}}"));
    EXPECT_EQ(WindowSession::fromJson(window.toJson()), window);

    const QJsonObject json = window.toJson().toObject();
    // An unset tab group leaves no key behind, while workspace numbers become text because JSON
    // keys are strings.
    EXPECT_FALSE(json.contains("tabGroup"));
    EXPECT_TRUE(json["session"].toObject()["otherWorkspaces"].toObject().contains("5"));
    EXPECT_TRUE(json["session"].toObject()["tiles"].toObject().contains(QString::fromUtf8(a)));
}

TEST(WindowSession, FrameText)
{
    EXPECT_EQ(WindowSession::frameRect(QStringLiteral("{{-10.5, 0}, {640, 480}}")), QRectF(-10.5, 0, 640, 480));
    EXPECT_EQ(WindowSession::frameRect(QStringLiteral(" { {1,2} , {3,4} } ")), QRectF(1, 2, 3, 4));
    // The second text is refused for its zero width and the third for its missing height; the
    // fourth lacks the braces and the last has a letter for a number.
    for (const char *bad : { "", "{{1, 2}, {0, 4}}", "{{1, 2}, {3}}", "1 2 3 4", "{{a, 2}, {3, 4}}" })
        EXPECT_FALSE(WindowSession::frameRect(QString::fromUtf8(bad))) << bad;
}

TEST(Session, ReadingKeepsWorkspaceNumbersSound)
{
    QJsonObject json = twoTiles().toJson().toObject();
    QJsonObject others = json["otherWorkspaces"].toObject();
    const QJsonValue state = others["5"];
    others.insert("0", state);
    others.insert("12", state);
    others.insert("two", state);
    others.insert("2", state); // the shown workspace's own number
    others.insert("7", QJsonObject { { "layout", "broken" } });
    json.insert("otherWorkspaces", others);
    const auto session = Session::fromJson(json);
    ASSERT_TRUE(session);
    // Bad entries are dropped one at a time and 5 survives: 0 and 12 are out of range, "two" is no
    // number, 2 is already shown, and 7 has an unreadable layout.
    EXPECT_EQ(session->otherWorkspaces->keys(), QList<int> { 5 });

    json.insert("workspace", 12);
    // An out-of-range number for the shown workspace costs only that number; the session itself is
    // still read.
    EXPECT_FALSE(Session::fromJson(json)->workspace);
    json.remove("workspace");
    json.remove("otherWorkspaces");
    const auto bare = Session::fromJson(json);
    ASSERT_TRUE(bare);
    // Missing keys stay unset and are not replaced by a default number or an empty map.
    EXPECT_FALSE(bare->workspace);
    EXPECT_FALSE(bare->otherWorkspaces);

    // Tiles of the wrong JSON type, unlike the defects above, make the whole session unreadable.
    json.insert("tiles", QJsonArray());
    EXPECT_FALSE(Session::fromJson(json));
}
