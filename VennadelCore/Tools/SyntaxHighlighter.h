#pragma once

#include "Base/EnumNames.h"

#include <QList>
#include <QString>

#include <optional>

// Lexical colouring of one line of text: the language comes from the file name, the tokens from an ordered list
// of regular-expression rules per language (earlier rules win; a later match that overlaps an earlier token is
// dropped whole). Tokens carry a kind, not a colour: the viewer and the quick view map kinds to their colours.
//
// Every rule runs in time linear in the line's length. A line longer than `Limits::maxLength` UTF-16 units is
// coloured only up to that length, and a call that exceeds its time budget stops with the tokens found so far,
// so a minified file or a hostile line can't stall drawing.
class SyntaxHighlighter
{
public:
    enum class Language { Swift, CLike, Python, Shell, Ruby, Json, Yaml, Ini, Log };
    enum class Kind { Keyword, String, Number, Comment, Key, Error, Warning, Info, Debug, Timestamp };
    static constexpr EnumName<Kind> kindNames[] = {
        { Kind::Keyword, "keyword" }, { Kind::String, "string" },   { Kind::Number, "number" },
        { Kind::Comment, "comment" }, { Kind::Key, "key" },         { Kind::Error, "error" },
        { Kind::Warning, "warning" }, { Kind::Info, "info" },       { Kind::Debug, "debug" },
        { Kind::Timestamp, "timestamp" },
    };

    // A span of the text, counted in UTF-16 units as QString positions are.
    struct Token
    {
        qsizetype location = 0;
        qsizetype length = 0;
        Kind kind = Kind::Keyword;
        friend bool operator==(const Token &, const Token &) = default;
    };

    struct Limits
    {
        qsizetype maxLength = 10000; // UTF-16 units coloured per line
        int budgetMs = 50; // wall time per call
    };

    static QList<Language> allLanguages();
    // A stable lower-case name of a kind ("keyword", "string", ...), for themes and tests, and back.
    static QString kindName(Kind kind) { return enumName<Kind>(kindNames, kind); }
    static std::optional<Kind> kindFromName(QStringView name) { return enumFromName<Kind>(kindNames, name); }

    static std::optional<Language> language(const QString &fileName);
    static QList<Token> tokens(const QString &text, Language language);
    static QList<Token> tokens(const QString &text, Language language, const Limits &limits);
};
