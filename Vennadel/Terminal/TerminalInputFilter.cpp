#include "TerminalInputFilter.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

constexpr uint8_t bel = 0x07;
constexpr uint8_t esc = 0x1B;
constexpr uint8_t can = 0x18;
constexpr uint8_t sub = 0x1A;
constexpr uint8_t del = 0x7F;
constexpr QByteArrayView replacement("\xEF\xBF\xBD"); // U+FFFD in UTF-8

// The device control strings passed on: the status requests whose answers the library formats correctly
// (attributes, scrolling margins, left and right margins, cursor style, protection).
constexpr std::array<QByteArrayView, 5> answeredRequests = {"$qm", "$qr", "$qs", "$q q", "$q\"q"};
constexpr qsizetype requestLimit = 8;

bool isPlain(uint8_t c)
{
    return (c >= 0x20 && c < del) || c == '\n' || c == '\r' || c == '\t' || c == '\b';
}

// The length of a UTF-8 character that starts with `lead`; 0 when no character starts with it.
int utf8Length(uint8_t lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether `c` may follow `lead` as the second byte (which rules out overlong forms, surrogates and values past
// U+10FFFF); later bytes need only be continuation bytes.
bool validSecond(uint8_t lead, uint8_t c)
{
    switch (lead) {
    case 0xE0: return c >= 0xA0 && c <= 0xBF;
    case 0xED: return c >= 0x80 && c <= 0x9F;
    case 0xF0: return c >= 0x90 && c <= 0xBF;
    case 0xF4: return c >= 0x80 && c <= 0x8F;
    default: return c >= 0x80 && c <= 0xBF;
    }
}

// The length of the valid UTF-8 character at `at` when all of it is there and it is no C1 control, else 0.
int wholeCharacter(const uint8_t *at, const uint8_t *end)
{
    const int length = utf8Length(*at);
    if (length == 0 || end - at < length || !validSecond(at[0], at[1]))
        return 0;
    for (int index = 2; index < length; ++index)
        if (at[index] < 0x80 || at[index] > 0xBF)
            return 0;
    if (at[0] == 0xC2 && at[1] < 0xA0)
        return 0;
    return length;
}

} // namespace

void TerminalInputFilter::filter(const char *bytes, qsizetype length, QByteArray &out)
{
    const auto *at = reinterpret_cast<const uint8_t *>(bytes);
    const auto *end = at + length;
    while (at < end) {
        if (m_state == State::Ground) {
            // Plain text and whole characters go on in runs.
            const uint8_t *run = at;
            for (;;) {
                if (run < end && isPlain(*run)) {
                    ++run;
                    continue;
                }
                const int length = run < end ? wholeCharacter(run, end) : 0;
                if (length == 0)
                    break;
                run += length;
            }
            if (run > at) {
                out.append(reinterpret_cast<const char *>(at), run - at);
                at = run;
                continue;
            }
        }
        byte(*at++, out);
    }
}

void TerminalInputFilter::byte(uint8_t c, QByteArray &out)
{
    switch (m_state) {
    case State::Ground: ground(c, out); break;
    case State::Utf8: utf8(c, out); break;
    case State::Escape: escape(c, out); break;
    case State::Csi: csi(c, out); break;
    case State::Osc:
    case State::Dcs:
    case State::IgnoredString: string(c, out); break;
    case State::StringEscape: stringEscape(c, out); break;
    }
}

void TerminalInputFilter::ground(uint8_t c, QByteArray &out)
{
    if (c == esc) {
        startEscape();
        return;
    }
    if (c == del)
        return;
    if (c < 0x80) {
        out.append(char(c));
        return;
    }
    m_utf8Needed = utf8Length(c);
    if (m_utf8Needed == 0) {
        out.append(replacement);
        return;
    }
    m_utf8[0] = c;
    m_utf8Length = 1;
    m_state = State::Utf8;
}

void TerminalInputFilter::utf8(uint8_t c, QByteArray &out)
{
    const bool fits = m_utf8Length == 1 ? validSecond(m_utf8[0], c) : c >= 0x80 && c <= 0xBF;
    if (!fits) {
        // The character is cut short: it shows as one replacement, and the byte counts on its own.
        out.append(replacement);
        m_state = State::Ground;
        ground(c, out);
        return;
    }
    m_utf8[size_t(m_utf8Length++)] = c;
    if (m_utf8Length < m_utf8Needed)
        return;
    m_state = State::Ground;
    // C1 controls written as characters (U+0080 to U+009F) are controls of no terminal in UTF-8: dropped.
    if (m_utf8Length == 2 && m_utf8[0] == 0xC2 && m_utf8[1] < 0xA0)
        return;
    out.append(reinterpret_cast<const char *>(m_utf8.data()), m_utf8Length);
}

void TerminalInputFilter::startEscape()
{
    m_state = State::Escape;
    m_intermediateCount = 0;
    m_broken = false;
}

bool TerminalInputFilter::controlInSequence(uint8_t c, QByteArray &out)
{
    if (c == can || c == sub) {
        m_state = State::Ground;
        return true;
    }
    if (c == esc) {
        startEscape();
        return true;
    }
    if (c < 0x20) {
        out.append(char(c)); // takes effect in the middle of the sequence, which goes on
        return true;
    }
    return c == del; // ignored
}

void TerminalInputFilter::escape(uint8_t c, QByteArray &out)
{
    if (controlInSequence(c, out))
        return;
    if (c >= 0x80) {
        m_state = State::Ground;
        ground(c, out);
        return;
    }
    if (c < 0x30) {
        if (m_intermediateCount < int(m_intermediates.size()))
            m_intermediates[size_t(m_intermediateCount++)] = char(c);
        else
            m_broken = true;
        return;
    }
    m_state = State::Ground;
    if (m_intermediateCount == 0) {
        switch (c) {
        case '[':
            m_state = State::Csi;
            m_marker = 0;
            m_parameterCount = 0;
            m_parameterOverflow = false;
            return;
        case ']':
        case 'P':
        case 'X':
        case '^':
        case '_':
            m_state = c == ']' ? State::Osc : c == 'P' ? State::Dcs : State::IgnoredString;
            m_string.resize(0);
            m_stringTooLong = false;
            return;
        default:
            break;
        }
    }
    if (m_broken)
        return;
    out.append(char(esc));
    out.append(m_intermediates.data(), m_intermediateCount);
    out.append(char(c));
}

void TerminalInputFilter::csi(uint8_t c, QByteArray &out)
{
    if (controlInSequence(c, out))
        return;
    if (c >= 0x80) {
        m_state = State::Ground;
        ground(c, out);
        return;
    }
    const bool parameterByte = c >= 0x30 && c <= 0x3F;
    if (parameterByte && m_intermediateCount > 0) {
        m_broken = true; // parameters after an intermediate
        return;
    }
    if (c >= '<' && c <= '?') {
        if (m_parameterCount == 0 && m_marker == 0)
            m_marker = char(c);
        else
            m_broken = true;
        return;
    }
    if (c >= '0' && c <= '9') {
        if (m_parameterCount == 0)
            m_parameters[size_t(m_parameterCount++)] = Parameter();
        if (m_parameterOverflow)
            return;
        Parameter &parameter = m_parameters[size_t(m_parameterCount - 1)];
        parameter.value = std::min(valueLimit, std::max(parameter.value, 0) * 10 + (c - '0'));
        return;
    }
    if (c == ';' || c == ':') {
        if (m_parameterCount == 0)
            m_parameters[size_t(m_parameterCount++)] = Parameter();
        if (m_parameterCount < parametersKept)
            m_parameters[size_t(m_parameterCount++)] = Parameter{-1, char(c)};
        else
            m_parameterOverflow = true; // the rest is dropped
        return;
    }
    if (c < 0x30) {
        if (m_intermediateCount < int(m_intermediates.size()))
            m_intermediates[size_t(m_intermediateCount++)] = char(c);
        else
            m_broken = true;
        return;
    }
    // The final byte.
    m_state = State::Ground;
    if (!m_broken)
        emitCsi(char(c), out);
}

void TerminalInputFilter::emitParameters(int first, int count, QByteArray &out) const
{
    for (int index = first; index < first + count; ++index) {
        const Parameter &parameter = m_parameters[size_t(index)];
        if (index > first)
            out.append(parameter.separator);
        if (parameter.value >= 0) {
            char digits[8];
            int count = 0;
            for (int value = parameter.value; count == 0 || value > 0; value /= 10)
                digits[count++] = char('0' + value % 10);
            while (count > 0)
                out.append(digits[--count]);
        }
    }
}

void TerminalInputFilter::emitCsi(char final, QByteArray &out) const
{
    const auto write = [&](int first, int count) {
        out.append("\x1b[", 2);
        if (m_marker)
            out.append(m_marker);
        emitParameters(first, count, out);
        out.append(m_intermediates.data(), m_intermediateCount);
        out.append(final);
    };
    const bool sgr = final == 'm' && m_marker == 0 && m_intermediateCount == 0;
    if (!sgr || m_parameterCount <= parameterLimit) {
        write(0, std::min(m_parameterCount, parameterLimit));
        return;
    }
    // An SGR too long for the library: several SGRs, each of whole attributes. An attribute is a number with the
    // sub-parameters that follow it after colons, or a colour given with semicolons (38, 48 or 58 followed by 5
    // and an index, or by 2 and three values).
    int start = 0;
    int size = 0;
    for (int index = 0; index < m_parameterCount;) {
        int length = 1;
        while (index + length < m_parameterCount && m_parameters[size_t(index + length)].separator == ':')
            ++length;
        const int value = m_parameters[size_t(index)].value;
        if (length == 1 && (value == 38 || value == 48 || value == 58) && index + 1 < m_parameterCount) {
            const int kind = m_parameters[size_t(index + 1)].value;
            length = std::min(kind == 5 ? 3 : kind == 2 ? 5 : 1, m_parameterCount - index);
        }
        if (size + length > parameterLimit) {
            if (size > 0)
                write(start, size);
            start = index;
            size = 0;
        }
        if (length > parameterLimit) {
            start = index + length; // an attribute no SGR can hold is dropped
        } else {
            size += length;
        }
        index += length;
    }
    if (size > 0)
        write(start, size);
}

void TerminalInputFilter::string(uint8_t c, QByteArray &out)
{
    if (c == esc) {
        m_stringKind = m_state;
        m_state = State::StringEscape;
        return;
    }
    if (c == bel && m_state == State::Osc) {
        endString(out);
        return;
    }
    if (c == can || c == sub) {
        m_state = State::Ground; // the string is cancelled
        return;
    }
    if (c < 0x20 || c == del || m_state == State::IgnoredString)
        return;
    const qsizetype limit = m_state == State::Osc ? stringLimit : requestLimit;
    if (m_string.size() < limit)
        m_string.append(char(c));
    else
        m_stringTooLong = true;
}

void TerminalInputFilter::stringEscape(uint8_t c, QByteArray &out)
{
    m_state = m_stringKind;
    if (c == '\\') {
        endString(out);
        return;
    }
    // Another sequence starts: the string is cancelled.
    startEscape();
    escape(c, out);
}

void TerminalInputFilter::endString(QByteArray &out)
{
    const State kind = m_state;
    m_state = State::Ground;
    if (m_stringTooLong)
        return;
    if (kind == State::Osc) {
        out.append("\x1b]", 2);
        out.append(m_string);
        out.append("\x1b\\", 2);
    } else if (kind == State::Dcs
               && std::find(answeredRequests.begin(), answeredRequests.end(), QByteArrayView(m_string))
                      != answeredRequests.end()) {
        out.append("\x1bP", 2);
        out.append(m_string);
        out.append("\x1b\\", 2);
    }
}
