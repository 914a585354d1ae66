/*
 * Translates one key between Qt key codes, typed text, the names used in bindings and the captions
 * shown to the user. The named keys come from a single table that is searched by kind when writing
 * and by name when reading, so both directions agree. Character and function keys have no row
 * there and are handled apart. Text from key events and from bindings ends in the same
 * lower-casing factory, which is what lets a pressed key equal a configured one.
 */
#include "Key.h"

#include "Base/CoreText.h"

#include <QTextBoundaryFinder>

#include <array>

namespace {

struct NamedKey
{
    Key::Kind kind;
    const char *bindingName;
    // Null for the two keys that `symbol` answers with a word before it reaches the table.
    const char16_t *symbol;
    const char *caption;
};

// The named keys with their binding names, menu glyphs and Linux captions ("Space" and "Insert" have words as
// their menu symbols, translated at use).
constexpr std::array<NamedKey, 14> namedKeys { {
    { Key::Left, "left", u"\u2190", QT_TRANSLATE_NOOP("CoreText", "Left") },
    { Key::Right, "right", u"\u2192", QT_TRANSLATE_NOOP("CoreText", "Right") },
    { Key::Up, "up", u"\u2191", QT_TRANSLATE_NOOP("CoreText", "Up") },
    { Key::Down, "down", u"\u2193", QT_TRANSLATE_NOOP("CoreText", "Down") },
    { Key::ReturnKey, "return", u"\u21A9", QT_TRANSLATE_NOOP("CoreText", "Return") },
    { Key::Tab, "tab", u"\u21E5", QT_TRANSLATE_NOOP("CoreText", "Tab") },
    { Key::Space, "space", nullptr, QT_TRANSLATE_NOOP("CoreText", "Space") },
    { Key::Escape, "escape", u"\u238B", QT_TRANSLATE_NOOP("CoreText", "Esc") },
    { Key::Delete, "backspace", u"\u232B", QT_TRANSLATE_NOOP("CoreText", "Backspace") },
    { Key::Home, "home", u"\u2196", QT_TRANSLATE_NOOP("CoreText", "Home") },
    { Key::End, "end", u"\u2198", QT_TRANSLATE_NOOP("CoreText", "End") },
    { Key::PageUp, "pageup", u"\u21DE", QT_TRANSLATE_NOOP("CoreText", "PgUp") },
    { Key::PageDown, "pagedown", u"\u21DF", QT_TRANSLATE_NOOP("CoreText", "PgDown") },
    { Key::Insert, "insert", nullptr, QT_TRANSLATE_NOOP("CoreText", "Ins") },
} };

// Gives null for `Character` and `Function`, which have no row. Callers use the result unchecked,
// so they must deal with those two kinds first, and a new named kind needs a row here.
const NamedKey *named(Key::Kind kind)
{
    for (const NamedKey &entry : namedKeys) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

// The limit shared by both readers, `fromQtKey` and `fromBindingName`; `function` itself accepts
// whatever number it is given.
constexpr int maximumFunctionKey = 20;

} // namespace

Key Key::character(const QString &text)
{
    Key key(Character);
    // Equality and hashing compare this text, so "N" and "n" have to be stored alike to be the
    // same key.
    key.m_text = text.toLower();
    return key;
}

Key Key::function(int number)
{
    Key key(Function);
    key.m_number = number;
    return key;
}

std::optional<Key> Key::fromCharacter(const QString &text)
{
    // A control character (the text of Delete, Escape or Ctrl+letter on some keyboards) names no key a binding
    // could name or a caption could show.
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return std::nullopt;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The first boundary must be the end of the text. An "e" followed by a combining accent passes
    // although it is two UTF-16 units, while "ab" stops at 1 of 2 and is refused.
    if (finder.toNextBoundary() != text.size())
        return std::nullopt;
    return character(text);
}

std::optional<Key> Key::fromQtKey(int qtKey)
{
    // Qt numbers its function keys consecutively, so the distance from F1 gives the number: F5
    // lies 4 above it, and 4 + 1 is 5.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + maximumFunctionKey)
        return function(qtKey - Qt::Key_F1 + 1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key(ReturnKey);
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; without this case a Tab binding with shift would not meet
    // its key.
    case Qt::Key_Backtab:
        return Key(Tab);
    case Qt::Key_Space:
        return Key(Space);
    case Qt::Key_Backspace:
        return Key(Delete);
    case Qt::Key_Escape:
        return Key(Escape);
    case Qt::Key_Insert:
        return Key(Insert);
    case Qt::Key_Home:
        return Key(Home);
    case Qt::Key_End:
        return Key(End);
    case Qt::Key_PageUp:
        return Key(PageUp);
    case Qt::Key_PageDown:
        return Key(PageDown);
    case Qt::Key_Left:
        return Key(Left);
    case Qt::Key_Right:
        return Key(Right);
    case Qt::Key_Up:
        return Key(Up);
    case Qt::Key_Down:
        return Key(Down);
    default:
        return std::nullopt;
    }
}

QString Key::bindingName() const
{
    switch (m_kind) {
    case Character:
        // "+" also joins the parts of a binding text, so as a key it is spelled out;
        // `fromBindingName` turns both words back into their characters.
        if (m_text == QLatin1String("+"))
            return QStringLiteral("plus");
        if (m_text == QLatin1String("-"))
            return QStringLiteral("minus");
        return m_text;
    case Function:
        return QLatin1Char('f') + QString::number(m_number);
    default:
        return QLatin1String(named(m_kind)->bindingName);
    }
}

std::optional<Key> Key::fromBindingName(const QString &name)
{
    const QString word = name.trimmed().toLower();
    if (word.isEmpty())
        return std::nullopt;
    for (const NamedKey &entry : namedKeys) {
        if (word == QLatin1String(entry.bindingName))
            return Key(entry.kind);
    }
    if (word == QLatin1String("plus"))
        return character(QStringLiteral("+"));
    if (word == QLatin1String("minus"))
        return character(QStringLiteral("-"));
    // A lone "f" is the letter key and skips this block. So does "f05", which then fails in
    // `fromCharacter` because it is more than one character.
    if (word.size() >= 2 && word.front() == QLatin1Char('f') && word.at(1) != QLatin1Char('0')) {
        bool isNumber = false;
        const int number = word.mid(1).toInt(&isNumber);
        // Writing the number back and comparing refuses spellings that `toInt` accepts, such as
        // the sign in "f+5". A well-formed number out of range, such as "f21", ends here with no
        // key.
        if (isNumber && word.mid(1) == QString::number(number))
            return (number >= 1 && number <= maximumFunctionKey) ? std::optional<Key>(function(number)) : std::nullopt;
    }
    // Whatever is left must be a single character, so a misspelt word like "retrun" gives nothing.
    return fromCharacter(word);
}

QString Key::symbol() const
{
    switch (m_kind) {
    case Character:
        return m_text.toUpper();
    case Function:
        return QLatin1Char('F') + QString::number(m_number);
    case Space:
        return CoreText::tr("Space");
    case Insert:
        return CoreText::tr("Insert");
    default:
        return QString::fromUtf16(named(m_kind)->symbol);
    }
}

QString Key::caption() const
{
    switch (m_kind) {
    case Character:
        return m_text.toUpper();
    case Function:
        return QLatin1Char('F') + QString::number(m_number);
    default:
        return CoreText::tr(named(m_kind)->caption);
    }
}
