#include "value_notation.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tolvex {

namespace {

// Tags and limits of the block format.
enum class Tag : std::int16_t {
    None = 0,
    Int = 1,
    Float = 2,
    Double = 3,
    String = 4,
    Boolean = 5,
    Error = 6,
    Date = 7,
    Time = 8,
    Complex = 9,
    Equation = 10,
    Array = 11,
};
constexpr std::size_t kMaxBlock = 65535;
constexpr std::size_t kMaxSignedLength = 32767;
// The longest text a block holds alone: its 4-byte header, the characters
// and, for an odd length, a pad byte within kMaxBlock.
constexpr std::size_t kMaxTextLength = 65530;
constexpr std::size_t kMaxElements = 32767;
// Arrays nested deeper than this are written with raw(...).
constexpr int kMaxNesting = 256;

// ---- Little-endian bytes ----

void PutU16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU64(Bytes& out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& out, Tag tag) { PutU16(out, static_cast<std::uint16_t>(tag)); }

// A text block: tag, length, characters, and a pad byte after an odd length.
void AppendText(Bytes& out, Tag tag, std::string_view text)
{
    PutTag(out, tag);
    PutU16(out, static_cast<std::uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    if (text.size() % 2)
        out.push_back(0);
}
void SetU16(Bytes& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint64_t GetLE(std::span<const std::uint8_t> m, std::size_t at, int size)
{
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | m[at + static_cast<std::size_t>(i)];
    return v;
}

// ---- Parsing ----

struct ParseFailure {
    std::size_t pos;
    std::string message;
};

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    void Value(Bytes& out, int depth)
    {
        SkipBlanks();
        if (AtEnd())
            Fail(m_pos, "expected a value");
        char c = m_text[m_pos];
        if (c == '[')
            Array(out, depth);
        else if (c == '"')
            Text(out, Tag::String);
        else if (c == '-' || IsDigit(c) || c == '.')
            Number(out);
        else if (IsLetter(c))
            Word(out);
        else if (c == ']' || c == ',' || c == ')')
            Fail(m_pos, "expected a value");
        else
            Fail(m_pos, std::string("unexpected '") + c + "'");
    }

    void SkipBlanks()
    {
        while (!AtEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    std::size_t Pos() const { return m_pos; }
    [[noreturn]] static void Fail(std::size_t pos, std::string message)
    {
        throw ParseFailure { pos, std::move(message) };
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static int HexDigit(char c)
    {
        if (IsDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void Expect(char c, const std::string& what)
    {
        SkipBlanks();
        if (AtEnd() || m_text[m_pos] != c)
            Fail(m_pos, "expected " + what);
        ++m_pos;
    }

    void Array(Bytes& out, int depth)
    {
        std::size_t start = m_pos++;
        if (depth >= kMaxNesting)
            Fail(start, "arrays nested deeper than " + std::to_string(kMaxNesting) + " levels (use raw(...))");
        std::size_t header = out.size();
        PutTag(out, Tag::Array);
        PutU16(out, 0);
        std::size_t count = 0;
        SkipBlanks();
        if (!AtEnd() && m_text[m_pos] == ']') {
            ++m_pos;
            return;
        }
        for (;;) {
            Value(out, depth + 1);
            if (++count > kMaxElements)
                Fail(start, "an array holds at most 32,767 elements");
            SkipBlanks();
            if (!AtEnd() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (!AtEnd() && m_text[m_pos] == ']') {
                ++m_pos;
                break;
            }
            Fail(m_pos, AtEnd() ? "unterminated array: expected ',' or ']'" : "expected ',' or ']'");
        }
        SetU16(out, header, static_cast<std::uint16_t>(Tag::Array));
        SetU16(out, header + 2, static_cast<std::uint16_t>(count));
    }

    std::string QuotedText()
    {
        SkipBlanks();
        std::size_t start = m_pos;
        if (AtEnd() || m_text[m_pos] != '"')
            Fail(m_pos, "expected a text in quotes");
        ++m_pos;
        std::string text;
        for (;;) {
            if (AtEnd())
                Fail(start, "unterminated text");
            char c = m_text[m_pos++];
            if (c == '"')
                return text;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (AtEnd())
                Fail(start, "unterminated text");
            std::size_t escape = m_pos - 1;
            switch (char e = m_text[m_pos++]) {
            case '"':
            case '\\':
                text += e;
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'x': {
                int hi = m_pos < m_text.size() ? HexDigit(m_text[m_pos]) : -1;
                int lo = m_pos + 1 < m_text.size() ? HexDigit(m_text[m_pos + 1]) : -1;
                if (hi < 0 || lo < 0)
                    Fail(escape, "\\x takes two hex digits");
                text += static_cast<char>(hi * 16 + lo);
                m_pos += 2;
                break;
            }
            default:
                Fail(escape, std::string("unknown escape '\\") + e + "'");
            }
        }
    }

    void Text(Bytes& out, Tag tag)
    {
        SkipBlanks();
        std::size_t start = m_pos;
        std::string text = QuotedText();
        const std::size_t most = tag == Tag::String ? kMaxTextLength : kMaxSignedLength;
        if (text.size() > most)
            Fail(start, std::string(tag == Tag::String ? "a text" : "an error or equation text") + " holds at most " +
                            std::to_string(most) + " characters; this one has " + std::to_string(text.size()));
        AppendText(out, tag, text);
    }

    // A number token: -?digits(.digits)?(e[+-]?digits)?, or inf / -inf / nan.
    struct NumberToken {
        std::size_t start;
        std::string_view text;
        bool real;
    };

    NumberToken ScanNumber()
    {
        SkipBlanks();
        std::size_t start = m_pos;
        std::size_t p = m_pos;
        if (p < m_text.size() && m_text[p] == '-')
            ++p;
        if (m_text.substr(p, 3) == "inf" || (p == start && m_text.substr(p, 3) == "nan")) {
            p += 3;
            if (p < m_text.size() && IsLetter(m_text[p]))
                Fail(start, "expected a number");
            m_pos = p;
            return { start, m_text.substr(start, p - start), true };
        }
        std::size_t digits = p;
        while (p < m_text.size() && IsDigit(m_text[p]))
            ++p;
        bool real = false;
        bool any = p > digits;
        if (p < m_text.size() && m_text[p] == '.') {
            real = true;
            std::size_t fraction = ++p;
            while (p < m_text.size() && IsDigit(m_text[p]))
                ++p;
            any = any || p > fraction;
        }
        if (!any)
            Fail(start, "expected a number");
        if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
            real = true;
            ++p;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-'))
                ++p;
            std::size_t exponent = p;
            while (p < m_text.size() && IsDigit(m_text[p]))
                ++p;
            if (p == exponent)
                Fail(start, "the exponent has no digits");
        }
        if (p < m_text.size() && (IsLetter(m_text[p]) || m_text[p] == '.'))
            Fail(p, std::string("unexpected '") + m_text[p] + "' in a number");
        m_pos = p;
        return { start, m_text.substr(start, p - start), real };
    }

    template <typename Real> static Real ToReal(const NumberToken& token)
    {
        std::string_view t = token.text;
        if (t == "nan")
            return std::numeric_limits<Real>::quiet_NaN();
        if (t == "inf" || t == "-inf")
            return t[0] == '-' ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
        Real value {};
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (ec == std::errc::result_out_of_range || end != t.data() + t.size())
            Fail(token.start, "the real is out of range");
        return value;
    }

    template <typename Int> Int Integer(const char* what)
    {
        NumberToken token = ScanNumber();
        if (token.real)
            Fail(token.start, std::string("expected an integer for ") + what);
        long long value = 0;
        auto [end, ec] = std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
        if (ec != std::errc() || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
            Fail(token.start, std::string(what) + " must fit " + std::to_string(sizeof(Int) * 8) + " bits signed");
        return static_cast<Int>(value);
    }

    double Double() { return ToReal<double>(ScanNumber()); }

    void Number(Bytes& out)
    {
        std::size_t save = m_pos;
        NumberToken token = ScanNumber();
        if (token.real) {
            PutTag(out, Tag::Double);
            PutU64(out, std::bit_cast<std::uint64_t>(ToReal<double>(token)));
            return;
        }
        m_pos = save;
        PutTag(out, Tag::Int);
        PutU32(out, static_cast<std::uint32_t>(Integer<std::int32_t>("an integer (write 5.0 for a real)")));
    }

    void Raw(Bytes& out)
    {
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Fail(m_pos, "unterminated raw(...): expected ')'");
            if (m_text[m_pos] == ')')
                return;
            int hi = HexDigit(m_text[m_pos]);
            int lo = m_pos + 1 < m_text.size() ? HexDigit(m_text[m_pos + 1]) : -1;
            bool ends = m_pos + 2 >= m_text.size() || m_text[m_pos + 2] == ' ' || m_text[m_pos + 2] == '\t'
                || m_text[m_pos + 2] == ')';
            if (hi < 0 || lo < 0 || !ends)
                Fail(m_pos, "raw(...) takes bytes as two hex digits each");
            out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            m_pos += 2;
        }
    }

    void Word(Bytes& out)
    {
        std::size_t start = m_pos;
        while (!AtEnd() && IsLetter(m_text[m_pos]))
            ++m_pos;
        std::string_view word = m_text.substr(start, m_pos - start);
        if (word == "none") {
            PutTag(out, Tag::None);
            PutU32(out, 0);
            return;
        }
        if (word == "inf" || word == "nan") {
            m_pos = start;
            Number(out);
            return;
        }
        if (word == "raw") {
            Expect('(', "'(' after raw");
            Raw(out);
            Expect(')', "')'");
            return;
        }
        struct Form {
            std::string_view name;
            Tag tag;
        };
        static constexpr Form kForms[] = {
            { "int", Tag::Int },
            { "float", Tag::Float },
            { "double", Tag::Double },
            { "bool", Tag::Boolean },
            { "error", Tag::Error },
            { "equation", Tag::Equation },
            { "date", Tag::Date },
            { "time", Tag::Time },
            { "complex", Tag::Complex },
        };
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if (f.name == word)
                form = &f;
        if (!form)
            Fail(start, "unknown word '" + std::string(word) + "'");
        Expect('(', "'(' after " + std::string(word));
        switch (form->tag) {
        case Tag::Int:
        case Tag::Boolean:
            PutTag(out, form->tag);
            PutU32(out, static_cast<std::uint32_t>(Integer<std::int32_t>("the integer")));
            break;
        case Tag::Float:
            PutTag(out, Tag::Float);
            PutU32(out, std::bit_cast<std::uint32_t>(ToReal<float>(ScanNumber())));
            break;
        case Tag::Double:
            PutTag(out, Tag::Double);
            PutU64(out, std::bit_cast<std::uint64_t>(Double()));
            break;
        case Tag::Error:
        case Tag::Equation:
            Text(out, form->tag);
            break;
        case Tag::Date:
        case Tag::Time:
            PutTag(out, form->tag);
            for (int i = 0; i < 3; ++i) {
                if (i)
                    Expect(',', "','");
                PutU16(out, static_cast<std::uint16_t>(Integer<std::int16_t>("each field")));
            }
            break;
        case Tag::Complex:
            PutTag(out, Tag::Complex);
            PutU64(out, std::bit_cast<std::uint64_t>(Double()));
            Expect(',', "','");
            PutU64(out, std::bit_cast<std::uint64_t>(Double()));
            break;
        default:
            break;
        }
        Expect(')', "')'");
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

ParsedValue Parse(std::string_view text, bool whole)
{
    ParsedValue result;
    Parser parser(text);
    try {
        parser.Value(result.block, 0);
        if (result.block.size() > kMaxBlock)
            Parser::Fail(
                0, "the value takes " + std::to_string(result.block.size()) + " bytes; a block holds at most 65,535");
        if (whole) {
            parser.SkipBlanks();
            if (!parser.AtEnd())
                Parser::Fail(parser.Pos(), "unexpected text after the value");
        }
        result.consumed = parser.Pos();
    } catch (const ParseFailure& failure) {
        result.block.clear();
        result.error = NotationError { failure.pos + 1, failure.message };
    }
    return result;
}

// ---- Showing ----

template <typename Real> bool FormatReal(Real value, std::string& out)
{
    if (std::isnan(value)) {
        // Only the NaN that "nan" reads back as has a form of its own.
        Real canonical = std::numeric_limits<Real>::quiet_NaN();
        if (std::memcmp(&value, &canonical, sizeof(Real)) != 0)
            return false;
        out += "nan";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return true;
    }
    // Whole numbers show whole (1e10 as 10000000000.0) while that stays short.
    char buffer[64];
    bool whole = std::trunc(value) == value && std::fabs(value) < Real(1e16);
    auto [end, ec] = whole ? std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos)
        out += ".0";
    return true;
}

void FormatText(std::span<const std::uint8_t> chars, std::string& out)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (std::uint8_t c : chars) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    }
    out += '"';
}

// Reads one value at a position, writing its notation when out is given.
// False when the value cannot be read whole or has no exact form.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> memory, PadBytes pads = PadBytes::Exact)
        : m_mem(memory.first(std::min(memory.size(), kMaxBlock))), m_pads(pads) { }

    bool Value(std::size_t& pos, std::string* out, int depth)
    {
        if (!Has(pos, 2))
            return false;
        auto tag = static_cast<Tag>(static_cast<std::int16_t>(GetLE(m_mem, pos, 2)));
        switch (tag) {
        case Tag::None:
            if (!Has(pos, 6) || GetLE(m_mem, pos + 2, 4) != 0)
                return false;
            return Emit(pos, 6, out, "none");
        case Tag::Int:
        case Tag::Boolean: {
            if (!Has(pos, 6))
                return false;
            auto n = static_cast<std::int32_t>(GetLE(m_mem, pos + 2, 4));
            std::string text = tag == Tag::Int ? std::to_string(n) : "bool(" + std::to_string(n) + ")";
            return Emit(pos, 6, out, text);
        }
        case Tag::Float: {
            std::string text = "float(";
            if (!Has(pos, 6)
                || !FormatReal(std::bit_cast<float>(static_cast<std::uint32_t>(GetLE(m_mem, pos + 2, 4))), text))
                return false;
            return Emit(pos, 6, out, text + ")");
        }
        case Tag::Double: {
            std::string text;
            if (!Has(pos, 10) || !FormatReal(std::bit_cast<double>(GetLE(m_mem, pos + 2, 8)), text))
                return false;
            return Emit(pos, 10, out, text);
        }
        case Tag::Complex: {
            std::string text = "complex(";
            if (!Has(pos, 18) || !FormatReal(std::bit_cast<double>(GetLE(m_mem, pos + 2, 8)), text))
                return false;
            text += ", ";
            if (!FormatReal(std::bit_cast<double>(GetLE(m_mem, pos + 10, 8)), text))
                return false;
            return Emit(pos, 18, out, text + ")");
        }
        case Tag::Date:
        case Tag::Time: {
            if (!Has(pos, 8))
                return false;
            std::string text = tag == Tag::Date ? "date(" : "time(";
            for (int i = 0; i < 3; ++i)
                text += (i ? ", " : "")
                    + std::to_string(
                        static_cast<std::int16_t>(GetLE(m_mem, pos + 2 + 2 * static_cast<std::size_t>(i), 2)));
            return Emit(pos, 8, out, text + ")");
        }
        case Tag::String:
        case Tag::Error:
        case Tag::Equation: {
            if (!Has(pos, 4))
                return false;
            std::size_t length = GetLE(m_mem, pos + 2, 2);
            if (tag != Tag::String && length > kMaxSignedLength)
                return false;
            std::size_t size = (length + 5) & ~std::size_t { 1 };
            if (!Has(pos, size) || (length % 2 && m_pads == PadBytes::Exact && m_mem[pos + 4 + length] != 0))
                return false;
            std::string text = tag == Tag::String ? "" : tag == Tag::Error ? "error(" : "equation(";
            FormatText(m_mem.subspan(pos + 4, length), text);
            if (tag != Tag::String)
                text += ')';
            return Emit(pos, size, out, text);
        }
        case Tag::Array: {
            if (!Has(pos, 4) || depth >= kMaxNesting)
                return false;
            auto count = static_cast<std::int16_t>(GetLE(m_mem, pos + 2, 2));
            if (count < 0)
                return false;
            std::size_t at = pos + 4;
            if (out)
                *out += '[';
            for (int i = 0; i < count; ++i) {
                if (out && i)
                    *out += ", ";
                if (!Value(at, out, depth + 1))
                    return false;
            }
            if (out)
                *out += ']';
            pos = at;
            return true;
        }
        }
        return false;
    }

private:
    bool Has(std::size_t pos, std::size_t size) const { return pos + size <= m_mem.size(); }
    static bool Emit(std::size_t& pos, std::size_t size, std::string* out, const std::string& text)
    {
        if (out)
            *out += text;
        pos += size;
        return true;
    }

    std::span<const std::uint8_t> m_mem;
    PadBytes m_pads;
};

std::string Hex(std::span<const std::uint8_t> bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    if (bytes.empty())
        return {};
    // Written in place: a block's 65,535 bytes make some 200 KB of text.
    std::string text(bytes.size() * 3 - 1, ' ');
    for (std::size_t i = 0; i < bytes.size(); i++) {
        text[i * 3] = kHex[bytes[i] >> 4];
        text[i * 3 + 1] = kHex[bytes[i] & 15];
    }
    return text;
}

} // namespace

ParsedValue ParseValue(std::string_view text)
{
    return Parse(text, false);
}
ParsedValue ParseWholeValue(std::string_view text)
{
    return Parse(text, true);
}

std::optional<std::size_t> ValueExtent(std::span<const std::uint8_t> memory, PadBytes pads)
{
    std::size_t pos = 0;
    if (!Reader(memory, pads).Value(pos, nullptr, 0))
        return std::nullopt;
    return pos;
}

std::string FormatValue(std::span<const std::uint8_t> memory) { return FormatValue(memory, PadBytes::Exact); }

std::string FormatValue(std::span<const std::uint8_t> memory, PadBytes pads)
{
    std::string text;
    std::size_t pos = 0;
    if (Reader(memory, pads).Value(pos, &text, 0))
        return text;
    return "raw(" + Hex(memory) + ")";
}

std::optional<Bytes> TextValue(std::string_view text)
{
    if (text.size() > kMaxBlock)
        return std::nullopt;
    Bytes value;
    AppendText(value, Tag::String, text);
    return value;
}

std::optional<std::string> StringText(std::span<const std::uint8_t> block)
{
    if (block.size() < 4 || GetLE(block, 0, 2) != static_cast<std::uint64_t>(Tag::String))
        return std::nullopt;
    const std::size_t length = GetLE(block, 2, 2);
    if (block.size() < 4 + length)
        return std::nullopt;
    return std::string(block.begin() + 4, block.begin() + 4 + (std::ptrdiff_t)length);
}

Bytes IntValue(std::int32_t n)
{
    Bytes value;
    PutTag(value, Tag::Int);
    PutU32(value, static_cast<std::uint32_t>(n));
    return value;
}

std::optional<Bytes> ArrayValue(std::span<const Bytes> elements)
{
    if (elements.size() > kMaxElements)
        return std::nullopt;
    Bytes value;
    PutTag(value, Tag::Array);
    PutU16(value, static_cast<std::uint16_t>(elements.size()));
    for (const Bytes& element : elements)
        value.insert(value.end(), element.begin(), element.end());
    if (value.size() > kMaxBlock)
        return std::nullopt;
    return value;
}

std::string FormatHex(std::span<const std::uint8_t> memory)
{
    auto extent = ValueExtent(memory);
    return Hex(extent ? memory.first(*extent) : memory);
}

} // namespace tolvex
