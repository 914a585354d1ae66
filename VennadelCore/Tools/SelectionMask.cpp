/*
 * Turns a typed mask into a reusable name test, either a list of wildcard masks or a compiled
 * PCRE2 expression, and applies it to names. Building does all the parsing and refuses unusable
 * text, so matching has no syntax errors to report. Copies of a mask share one compiled
 * expression, while each match allocates its own working data.
 */
#include "SelectionMask.h"

#include "Base/NativePath.h"
#include "Tools/FileSearch.h"

// Must come before the include: it makes the unsuffixed PCRE2 names stand for the 8-bit library,
// which fits the UTF-8 buffers used here.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

// Owns both PCRE2 handles. The free functions accept null, so destroying an object whose
// compilation failed is fine.
struct SelectionMask::Compiled
{
    pcre2_code *code = nullptr;
    pcre2_match_context *context = nullptr;
    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

std::optional<SelectionMask> SelectionMask::make(const QString &text, bool isRegularExpression)
{
    const QString trimmed = FileSearch::trimSpaces(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    SelectionMask mask;
    if (isRegularExpression) {
        const QByteArray pattern = trimmed.normalized(QString::NormalizationForm_C).toUtf8();
        int error = 0;
        PCRE2_SIZE offset = 0;
        auto compiled = std::make_shared<Compiled>();
        compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), PCRE2_SIZE(pattern.size()),
                                       PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
        if (!compiled->code)
            return std::nullopt;
        compiled->context = pcre2_match_context_create(nullptr);
        // The limits live in the match context, so they take effect only because this context is
        // passed to each match.
        pcre2_set_match_limit(compiled->context, matchLimit);
        pcre2_set_depth_limit(compiled->context, 10000);
        pcre2_set_heap_limit(compiled->context, 8192); // KiB
        mask.m_kind = Expression { trimmed };
        mask.m_compiled = std::move(compiled);
        return mask;
    }
    QStringList masks;
    for (QString piece : FileSearch::maskPieces(trimmed)) {
        // A piece without a wildcard is taken as an extension. "txt" and ".txt" both become
        // "*.txt"; "a?" stays as typed.
        if (!piece.contains(QLatin1Char('*')) && !piece.contains(QLatin1Char('?'))) {
            if (piece.startsWith(QLatin1Char('.')))
                piece.remove(0, 1);
            piece.prepend(QStringLiteral("*."));
        }
        masks.append(piece);
    }
    if (masks.isEmpty())
        return std::nullopt;
    mask.m_kind = Wildcards { masks };
    return mask;
}

std::optional<SelectionMask> SelectionMask::sameExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot must have text on both sides. "a.tar.gz" gives "*.gz", while ".profile" and "name."
    // count as having no extension.
    if (dot > 0 && dot + 1 < name.size())
        return make(QStringLiteral("*.") + name.mid(dot + 1), false);
    return make(QStringLiteral("^[^.]+$"), true);
}

bool SelectionMask::matches(const QString &name) const
{
    if (const auto *wildcards = std::get_if<Wildcards>(&m_kind)) {
        for (const QString &mask : wildcards->masks) {
            if (FileSearch::matches(name, mask))
                return true;
        }
        return false;
    }
    if (!m_compiled)
        return false;
    // Like the wildcards, an expression is matched against the name's text form.
    const QByteArray subject = NativePath::matchText(name).normalized(QString::NormalizationForm_C).toUtf8();
    // Sized from the pattern, so it has room for all of its capture groups.
    pcre2_match_data *data = pcre2_match_data_create_from_pattern(m_compiled->code, nullptr);
    const int result = pcre2_match(m_compiled->code, reinterpret_cast<PCRE2_SPTR>(subject.constData()),
                                   PCRE2_SIZE(subject.size()), 0, 0, data, m_compiled->context);
    pcre2_match_data_free(data);
    // Errors, the step limit included, count as no match.
    return result >= 0;
}
