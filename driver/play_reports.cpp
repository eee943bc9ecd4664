#include "play_reports.h"

#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

namespace tolvex {

namespace {

std::string Utf8FromLatin1(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = (unsigned char)c;
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += (char)(0xC0 | byte >> 6);
            utf8 += (char)(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// Text in an XML attribute or element: markup escaped, the control bytes
// that XML cannot hold as \xHH.
std::string Xml(std::string_view text)
{
    std::string escaped;
    for (const char c : Utf8FromLatin1(text)) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\t': escaped += "&#9;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\r': escaped += "&#13;"; break;
        default:
            if ((unsigned char)c < 0x20) {
                const char* digits = "0123456789ABCDEF";
                escaped += "\\x";
                escaped += digits[(unsigned char)c >> 4];
                escaped += digits[(unsigned char)c & 0xF];
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string Remarks(const StatementResult& statement)
{
    std::string joined;
    for (const std::string& remark : statement.remarks)
        joined += (joined.empty() ? "" : "; ") + remark;
    return joined;
}

}  // namespace

void WriteJUnit(const PlayResult& result, const std::string& script, std::ostream& out)
{
    std::size_t failures = 0;
    for (const StatementResult& statement : result.statements)
        failures += statement.outcome == StatementResult::Outcome::Failed;
    // The test case is the script's file, in the class of its folder (a suite).
    const std::filesystem::path path(script);
    const std::string folder = path.parent_path().filename().string();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<testsuites>\n"
        << "  <testsuite name=\"" << Xml(script) << "\" tests=\"1\" failures=\"" << (failures ? 1 : 0)
        << "\" errors=\"" << (result.errors.empty() ? 0 : 1) << "\">\n"
        << "    <testcase name=\"" << Xml(path.filename().string()) << "\" classname=\""
        << Xml(folder.empty() ? "tolvex" : folder) << "\">\n";
    for (const ScriptError& error : result.errors)
        out << "      <error type=\"unreadable\" message=\"line " << error.line << ", column " << error.column << ": "
            << Xml(error.message) << "\"/>\n";
    for (const StatementResult& statement : result.statements) {
        if (statement.outcome != StatementResult::Outcome::Failed)
            continue;
        out << "      <failure message=\"line " << statement.line << ": " << Xml(statement.failure) << "\">"
            << "line " << statement.line << ": " << Xml(statement.statement) << "&#10;" << Xml(statement.failure)
            << "</failure>\n";
    }
    out << "    </testcase>\n  </testsuite>\n</testsuites>\n";
}

void WriteJsonLines(const PlayResult& result, std::ostream& out)
{
    for (const ScriptError& error : result.errors) {
        const nlohmann::ordered_json object = { { "line", error.line }, { "column", error.column },
            { "statement", nullptr }, { "outcome", "unreadable" }, { "detail", Utf8FromLatin1(error.message) } };
        out << object.dump() << '\n';
    }
    for (const StatementResult& statement : result.statements) {
        const bool failed = statement.outcome == StatementResult::Outcome::Failed;
        const nlohmann::ordered_json object = { { "line", statement.line },
            { "statement", Utf8FromLatin1(statement.statement) }, { "outcome", failed ? "failed" : "played" },
            { "detail", Utf8FromLatin1(failed ? statement.failure : Remarks(statement)) } };
        out << object.dump() << '\n';
    }
}

}  // namespace tolvex
