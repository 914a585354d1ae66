/*
 * Converts a toolbar tool to and from JSON and checks what it reads. Both directions use one table
 * for the target's names, so what toJson() writes is what fromJson() accepts.
 */
#include "ToolbarTool.h"

#include "Base/EnumNames.h"
#include "Base/CoreText.h"

#include <QJsonObject>

namespace {

constexpr EnumName<ToolbarTool::Target> targetNames[] = {
    { ToolbarTool::Target::Folder, "folder" },
    { ToolbarTool::Target::Selection, "selection" },
};

} // namespace

QString ToolbarTool::rawValue(Target target)
{
    return enumName<Target>(targetNames, target);
}

std::optional<ToolbarTool::Target> ToolbarTool::targetFromRawValue(const QString &text)
{
    return enumFromName<Target>(targetNames, text);
}

QJsonValue ToolbarTool::toJson() const
{
    QJsonObject object { { QStringLiteral("name"), name },
                         { QStringLiteral("app"), app },
                         { QStringLiteral("opens"), rawValue(opens) } };
    // An unset symbol is left out instead of written as null; reading gives an unset one again.
    if (symbol)
        object.insert(QStringLiteral("symbol"), *symbol);
    return object;
}

// Stops at the first problem, so one error is reported at a time. Unknown members are ignored, and
// are lost when the tool is written again.
Result<ToolbarTool> ToolbarTool::fromJson(const QJsonValue &value)
{
    const auto fail = [](const QString &why) -> Result<ToolbarTool> { return Error(Error::Unreadable, QString(), why); };
    if (!value.isObject())
        return fail(CoreText::tr("a toolbar tool must be an object"));
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue app = object.value(QLatin1String("app"));
    // Trimming serves only the test: " Term " is accepted and kept with its spaces, while "  " is
    // refused.
    if (!name.isString() || name.toString().trimmed().isEmpty())
        return fail(CoreText::tr("“name” must be a text that is not empty"));
    if (!app.isString() || app.toString().trimmed().isEmpty())
        return fail(CoreText::tr("“app” must be a text that is not empty"));
    ToolbarTool tool;
    tool.name = name.toString();
    tool.app = app.toString();
    const QJsonValue symbol = object.value(QLatin1String("symbol"));
    // Missing and null both leave the symbol unset; a number or an object is an error.
    if (symbol.isString())
        tool.symbol = symbol.toString();
    else if (!symbol.isUndefined() && !symbol.isNull())
        return fail(CoreText::tr("“symbol” must be a text"));
    const QJsonValue opens = object.value(QLatin1String("opens"));
    if (!opens.isUndefined() && !opens.isNull()) {
        // A value that is not a text, such as 3, turns into an empty text here and is refused like
        // an unknown name.
        const auto target = targetFromRawValue(opens.toString());
        if (!target)
            return fail(CoreText::tr("“opens” must be “folder” or “selection”"));
        tool.opens = *target;
    }
    return tool;
}
