/*
 * Turns binding texts and Qt key presses into strokes, and strokes back into text. parse() splits
 * a text into a modifier part and a key name, resolves the modifiers first and the key last, and
 * stops at the first part it can't read. Each failure goes through ParseError, so the caller gets
 * an ordinary Error with a translated explanation.
 */
#include "KeyStroke.h"

#include "Base/CoreText.h"

#include <QStringList>

namespace {

Result<KeyStroke> fail(KeyStroke::ParseError::Kind kind, const QString &part)
{
    return KeyStroke::ParseError { kind, part }.toError();
}

} // namespace

QString KeyStroke::ParseError::description() const
{
    switch (kind) {
    case UnknownModifier:
        if (part.isEmpty())
            return CoreText::tr("a modifier is missing between two “+”");
        return CoreText::format(CoreText::tr("“%@” isn't a modifier"), { part });
    case UnknownKey:
        return CoreText::format(CoreText::tr("“%@” isn't a key"), { part });
    case Empty:
        break;
    }
    return CoreText::tr("the text is empty");
}

Error KeyStroke::ParseError::toError() const
{
    return Error(Error::Unreadable, QString(), description());
}

Result<KeyStroke> KeyStroke::parse(const QString &text, Modifiers superModifiers)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fail(ParseError::Empty, QString());

    QString keyPart;
    QString modifierText;
    bool hasModifiers = true;
    if (trimmed.endsWith(QLatin1Char('+'))) {
        // A trailing "+" is the "+" key; the "+" before it, if any, only separates it from the modifiers.
        keyPart = QStringLiteral("+");
        modifierText = trimmed.chopped(1).trimmed();
        // “cmd++” arrives here as “cmd+” and loses its separator, “cmd+” arrives as “cmd” and
        // stays, and a lone “+” leaves nothing to read. For “++” the flag stays true, so the empty
        // text fails below as a missing modifier.
        if (modifierText.endsWith(QLatin1Char('+')))
            modifierText.chop(1);
        else if (modifierText.isEmpty())
            hasModifiers = false;
    } else {
        const qsizetype last = trimmed.lastIndexOf(QLatin1Char('+'));
        keyPart = trimmed.mid(last + 1).trimmed();
        hasModifiers = last >= 0;
        modifierText = hasModifiers ? trimmed.left(last) : QString();
    }

    Modifiers modifiers;
    // Splitting an empty text still yields one empty part, so without this flag a bare “f5” would
    // be refused for an unknown modifier.
    if (hasModifiers) {
        for (const QString &rawPart : modifierText.split(QLatin1Char('+'))) {
            const QString part = rawPart.trimmed();
            // Tested before Modifiers::fromName(), which doesn't know this word; it may add
            // several modifiers at once.
            if (part.compare(QLatin1String("super"), Qt::CaseInsensitive) == 0) {
                modifiers |= superModifiers;
                continue;
            }
            const auto modifier = Modifiers::fromName(part);
            if (!modifier)
                return fail(ParseError::UnknownModifier, part);
            modifiers |= *modifier;
        }
    }

    const auto key = Key::fromBindingName(keyPart);
    if (!key)
        return fail(ParseError::UnknownKey, keyPart);
    return KeyStroke(modifiers, *key);
}

std::optional<KeyStroke> KeyStroke::fromQt(int qtKey, Qt::KeyboardModifiers qtModifiers, const QString &unshiftedText)
{
    auto key = Key::fromQtKey(qtKey);
    if (!key)
        key = Key::fromCharacter(unshiftedText);
    if (!key)
        return std::nullopt;
    return KeyStroke(Modifiers::fromQt(qtModifiers), *key);
}

QString KeyStroke::bindingName() const
{
    QStringList parts = modifiers.names();
    parts << key.bindingName();
    return parts.join(QLatin1Char('+'));
}

QString KeyStroke::caption() const
{
    QStringList parts = modifiers.captions();
    parts << key.caption();
    return parts.join(QLatin1Char('+'));
}
