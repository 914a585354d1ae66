#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// What a program prints, rewritten into a stream that libvterm takes without harm. Its parser (0.1.4) writes past
// its array when a control sequence has more than 16 parameters, lets numbers grow until a repeat count runs for
// minutes, and answers a status request it does not know with a malformed format. So the output is parsed here
// first, as ECMA-48 and the DEC terminals define it, and only well-formed, bounded pieces go on:
//
// - text as valid UTF-8: a malformed sequence becomes U+FFFD, a C1 control encoded in UTF-8 is dropped;
// - C0 controls (also those met inside a sequence, which take effect there as on a real terminal);
// - escape sequences with at most two intermediates;
// - control sequences with at most one private marker, two intermediates and `parameterLimit` parameters, each
//   number at most `valueLimit`; a longer SGR (colours and attributes) is split into several SGRs at the borders
//   of its attributes, so that none is lost; other sequences keep their first parameters; a sequence that breaks
//   the grammar is dropped whole;
// - operating system commands (titles, the current folder, hyperlinks) of at most `stringLimit` bytes, always
//   ended by ST; device control strings only when they are a status request the library answers correctly;
//   privacy messages, application program commands and start-of-string strings never.
//
// Strings are never cut: one over its limit is dropped whole, and its bytes up to the end are swallowed, as a
// terminal does; ESC, CAN and SUB end any string or sequence early. A sequence split between two writes is held
// until its end arrives (in bounded memory: numbers are kept as values, strings only up to their limit).
class TerminalInputFilter
{
public:
    static constexpr int parameterLimit = 16;
    static constexpr int valueLimit = 65535;
    static constexpr int stringLimit = 16384;

    // Appends the rewritten form of `bytes` to `out`.
    void filter(const char *bytes, qsizetype length, QByteArray &out);

private:
    enum class State {
        Ground,
        Utf8, // inside a multi-byte character
        Escape,
        Csi,
        Osc,
        Dcs,
        IgnoredString, // SOS, PM, APC
        StringEscape, // ESC inside a string: ST or the start of another sequence
    };

    void byte(uint8_t c, QByteArray &out);
    void ground(uint8_t c, QByteArray &out);
    void utf8(uint8_t c, QByteArray &out);
    void escape(uint8_t c, QByteArray &out);
    void csi(uint8_t c, QByteArray &out);
    void string(uint8_t c, QByteArray &out);
    void stringEscape(uint8_t c, QByteArray &out);
    // A C0 control met inside a sequence: true when it was dealt with (the caller then goes on with the sequence).
    bool controlInSequence(uint8_t c, QByteArray &out);
    void startEscape();
    void endString(QByteArray &out);
    void emitCsi(char final, QByteArray &out) const;
    void emitParameters(int first, int count, QByteArray &out) const;

    State m_state = State::Ground;
    State m_stringKind = State::Ground; // the string an ESC interrupted (Osc, Dcs or IgnoredString)

    // The character being read: its bytes so far and how many it needs.
    std::array<uint8_t, 4> m_utf8{};
    int m_utf8Length = 0;
    int m_utf8Needed = 0;

    // The sequence being read.
    std::array<char, 2> m_intermediates{};
    int m_intermediateCount = 0;
    char m_marker = 0; // a CSI's private marker: < = > ?
    bool m_broken = false; // breaks the grammar: dropped at its end
    struct Parameter
    {
        int value = -1; // -1: left out
        char separator = ';'; // the one before it
    };
    static constexpr int parametersKept = 256; // of an SGR, before it is split; the rest is dropped
    std::array<Parameter, parametersKept> m_parameters{};
    int m_parameterCount = 0;
    bool m_parameterOverflow = false;

    QByteArray m_string;
    bool m_stringTooLong = false;
};
