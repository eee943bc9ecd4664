#include "module_definition.h"

#include <charconv>
#include <set>

#include "module_text.h"

namespace win16 {

const ModuleExport* ModuleDefinition::FindOrdinal(WORD ordinal) const
{
    for (const ModuleExport& entry : exports)
        if (entry.ordinal == ordinal)
            return &entry;
    return nullptr;
}

const ModuleExport* ModuleDefinition::FindName(std::string_view name) const
{
    for (const ModuleExport& entry : exports)
        if (entry.table != NameTable::None && SameName(entry.name, name))
            return &entry;
    return nullptr;
}

namespace {

// One line of a .def file split into words; a quoted string is one word
// without its quotes, and ';' starts a comment.
std::vector<std::string> SplitLine(std::string_view line, std::string* error)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == ';') {
            break;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = line.find(c, at + 1);
            if (end == std::string_view::npos) {
                *error = "unterminated string";
                return {};
            }
            words.emplace_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            std::size_t end = at;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != ';')
                ++end;
            words.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

std::optional<unsigned long> ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    unsigned long value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (status != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

enum class Section { Header, Exports, Imports, Segments };

class DefinitionParser {
public:
    std::optional<ModuleDefinition> Parse(std::string_view text, DefinitionError* error)
    {
        int lineNumber = 0;
        std::size_t at = 0;
        while (at <= text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            ++lineNumber;
            std::string message;
            std::vector<std::string> words = SplitLine(text.substr(at, end - at), &message);
            if (message.empty() && !words.empty())
                ParseLine(words, &message);
            if (!message.empty())
                return Fail(error, lineNumber, message);
            at = end + 1;
        }
        if (!m_hasName)
            return Fail(error, lineNumber, "no NAME or LIBRARY statement");
        if (!AssignOrdinals())
            return Fail(error, lineNumber, "more than 65535 exports");
        return std::move(m_definition);
    }

private:
    static std::optional<ModuleDefinition> Fail(DefinitionError* error, int line, std::string message)
    {
        if (error)
            *error = { line, std::move(message) };
        return std::nullopt;
    }

    void ParseLine(const std::vector<std::string>& words, std::string* error)
    {
        const std::string keyword = UpperName(words[0]);
        if (keyword == "NAME" || keyword == "LIBRARY") {
            m_section = Section::Header;
            if (m_hasName) {
                *error = "a second NAME or LIBRARY statement";
                return;
            }
            if (words.size() < 2) {
                *error = keyword + " needs a module name";
                return;
            }
            m_hasName = true;
            m_definition.name = UpperName(words[1]);
            m_definition.kind = keyword == "NAME" ? ModuleKind::Program : ModuleKind::Library;
            m_definition.data = keyword == "NAME" ? DataInstances::Multiple : DataInstances::Single;
        } else if (keyword == "DESCRIPTION") {
            m_section = Section::Header;
            if (words.size() < 2) {
                *error = "DESCRIPTION needs a text";
                return;
            }
            m_definition.description = words[1];
        } else if (keyword == "HEAPSIZE" || keyword == "STACKSIZE") {
            m_section = Section::Header;
            const auto size = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
            if (!size || *size > 0xFFFF) {
                *error = keyword + " needs a size from 0 to 65535";
                return;
            }
            (keyword == "HEAPSIZE" ? m_definition.heapSize : m_definition.stackSize) = (WORD)*size;
        } else if (keyword == "DATA") {
            m_section = Section::Header;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const std::string attribute = UpperName(words[i]);
                if (attribute == "NONE")
                    m_definition.data = DataInstances::None;
                else if (attribute == "SINGLE")
                    m_definition.data = DataInstances::Single;
                else if (attribute == "MULTIPLE")
                    m_definition.data = DataInstances::Multiple;
            }
        } else if (keyword == "CODE" || keyword == "EXETYPE" || keyword == "STUB" || keyword == "PROTMODE"
            || keyword == "REALMODE" || keyword == "APPLOADER" || keyword == "OLD") {
            // Segment attributes and the DOS stub mean nothing to this loader.
            m_section = Section::Header;
        } else if (keyword == "EXPORTS" || keyword == "IMPORTS" || keyword == "SEGMENTS") {
            m_section = keyword == "EXPORTS" ? Section::Exports
                : keyword == "IMPORTS"       ? Section::Imports
                                             : Section::Segments;
            if (words.size() > 1 && m_section == Section::Exports)
                ParseExport({ words.begin() + 1, words.end() }, error);
        } else if (m_section == Section::Exports) {
            ParseExport(words, error);
        } else if (m_section == Section::Header) {
            *error = "unknown statement " + words[0];
        }
    }

    void ParseExport(const std::vector<std::string>& words, std::string* error)
    {
        ModuleExport entry;
        const std::string& word = words[0];
        const std::size_t equals = word.find('=');
        entry.name = word.substr(0, equals);
        entry.internalName = equals == std::string::npos ? entry.name : word.substr(equals + 1);
        if (entry.name.empty() || entry.internalName.empty()) {
            *error = "export without a name";
            return;
        }
        bool hasOrdinal = false;
        bool resident = false;
        bool noName = false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string attribute = UpperName(words[i]);
            if (attribute.size() > 1 && attribute[0] == '@') {
                const auto ordinal = ParseNumber(std::string_view(attribute).substr(1));
                if (!ordinal || *ordinal == 0 || *ordinal > 0xFFFF) {
                    *error = "export " + entry.name + " has a bad ordinal " + words[i];
                    return;
                }
                hasOrdinal = true;
                entry.ordinal = (WORD)*ordinal;
            } else if (attribute == "RESIDENTNAME") {
                resident = true;
            } else if (attribute == "NONAME") {
                noName = true;
            } else if (attribute != "NODATA" && !ParseNumber(attribute)) {
                *error = "export " + entry.name + " has an unknown attribute " + words[i];
                return;
            }
        }
        if ((resident || noName) && !hasOrdinal) {
            *error = "export " + entry.name + ": " + (noName ? "NONAME" : "RESIDENTNAME") + " needs an ordinal";
            return;
        }
        entry.table = noName            ? NameTable::None
            : (resident || !hasOrdinal) ? NameTable::Resident
                                        : NameTable::NonResident;
        for (const ModuleExport& other : m_definition.exports) {
            if (SameName(other.name, entry.name)) {
                *error = "export " + entry.name + " is given twice";
                return;
            }
            if (hasOrdinal && other.ordinal == entry.ordinal) {
                *error
                    = "ordinal " + std::to_string(entry.ordinal) + " is given to " + other.name + " and " + entry.name;
                return;
            }
        }
        m_definition.exports.push_back(std::move(entry));
    }

    bool AssignOrdinals()
    {
        std::set<WORD> taken;
        for (const ModuleExport& entry : m_definition.exports)
            if (entry.ordinal)
                taken.insert(entry.ordinal);
        unsigned next = 1;
        for (ModuleExport& entry : m_definition.exports) {
            if (entry.ordinal)
                continue;
            while (taken.count((WORD)next))
                ++next;
            if (next > 0xFFFF)
                return false;
            entry.ordinal = (WORD)next;
            taken.insert((WORD)next);
        }
        std::stable_sort(m_definition.exports.begin(), m_definition.exports.end(),
            [](const ModuleExport& a, const ModuleExport& b) { return a.ordinal < b.ordinal; });
        return true;
    }

    ModuleDefinition m_definition;
    Section m_section = Section::Header;
    bool m_hasName = false;
};

} // namespace

std::optional<ModuleDefinition> ParseModuleDefinition(std::string_view text, DefinitionError* error)
{
    return DefinitionParser().Parse(text, error);
}

} // namespace win16
