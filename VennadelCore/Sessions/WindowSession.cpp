/*
 * Turns a window record into JSON and back, and a window's rectangle into text and back. The two
 * pairs work apart from each other: fromJson() keeps the frame as plain text, so a malformed frame
 * shows up only when frameRect() is called on it.
 */
#include "WindowSession.h"

#include <QJsonObject>
#include <QRegularExpression>

QString WindowSession::frameText(const QRectF &rect)
{
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

std::optional<QRectF> WindowSession::frameRect(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*\{\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*,\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*\}\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // The pattern checks only which characters occur, so "1-2" gets this far and is refused
        // here.
        values[i] = match.captured(i + 1).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!(values[2] > 0) || !(values[3] > 0))
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

QJsonValue WindowSession::toJson() const
{
    QJsonObject object { { QStringLiteral("session"), session.toJson() }, { QStringLiteral("isMain"), isMain } };
    if (frame)
        object.insert(QStringLiteral("frame"), *frame);
    if (tabGroup)
        object.insert(QStringLiteral("tabGroup"), *tabGroup);
    return object;
}

std::optional<WindowSession> WindowSession::fromJson(const QJsonValue &value, int *leftOut)
{
    const QJsonObject object = value.toObject();
    const auto session = Session::fromJson(object.value(QLatin1String("session")), leftOut);
    if (!session)
        return std::nullopt;
    WindowSession record;
    record.session = *session;
    if (const QJsonValue frame = object.value(QLatin1String("frame")); frame.isString())
        record.frame = frame.toString();
    // toInt() gives 0 for a number that is not whole or does not fit an int, so 3.5 is compared
    // with 0 and dropped, while 3.0 passes as 3.
    if (const QJsonValue group = object.value(QLatin1String("tabGroup"));
        group.isDouble() && group.toDouble() == double(group.toInt()))
        record.tabGroup = group.toInt();
    record.isMain = object.value(QLatin1String("isMain")).toBool(false);
    return record;
}
