#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

// The name test behind selecting items by mask. Wildcard masks: "*" any run, "?" one character, letter case and
// composed or decomposed accents ignored; a bare word is an extension ("txt" is "*.txt"). A regular expression
// (PCRE2 syntax, case ignored, found anywhere in the name) runs under a step limit, so a pathological pattern
// gives "no match" quickly instead of freezing the program; names and patterns are compared in NFC. Names are
// matched in their text form, with a byte that is not UTF-8 written as "\xE9".
class SelectionMask
{
public:
    struct Wildcards
    {
        QStringList masks;
        friend bool operator==(const Wildcards &, const Wildcards &) = default;
    };
    struct Expression
    {
        QString pattern;
        friend bool operator==(const Expression &, const Expression &) = default;
    };
    using Kind = std::variant<Wildcards, Expression>;

    // The most backtracking steps one expression match may take.
    static constexpr unsigned matchLimit = 200000;

    // None when the text gives no mask (empty, only separators, or an expression that does not compile).
    static std::optional<SelectionMask> make(const QString &text, bool isRegularExpression);
    // The names with the same extension as `name`; without an extension, the names without any ".".
    static std::optional<SelectionMask> sameExtension(const QString &name);

    const Kind &kind() const { return m_kind; }
    bool matches(const QString &name) const;

    friend bool operator==(const SelectionMask &a, const SelectionMask &b) { return a.m_kind == b.m_kind; }

private:
    struct Compiled;
    Kind m_kind;
    std::shared_ptr<const Compiled> m_compiled;
};
