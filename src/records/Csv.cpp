// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Csv.h"

namespace records {

// Turns a row of text fields into one CSV record, quoting a field only when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (char character : field) {
        // A quote inside is doubled: a"b goes out as "a""b".
        if (character == '"')
            quoted += '"';
        quoted += character;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

}  // namespace records
