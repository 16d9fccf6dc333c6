// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Csv.h"

namespace records {

std::string csvField(std::string_view field)
{
    // A spreadsheet takes a field that begins with one of these for a
    // formula (or a command): an apostrophe before it keeps it text.
    std::string text(field);
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(text.begin(), '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char character : text) {
        if (character == '"')
            quoted += '"';
        quoted += character;
    }
    quoted += '"';
    return quoted;
}

std::string csvRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

}  // namespace records
