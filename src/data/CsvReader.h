#pragma once

#include <map>
#include <string>
#include <vector>

namespace qx {

// Comma-separated tables from the game's built-in text resources. The first
// line names the columns; each later line whose first field is not empty gives
// one row, column name -> field (quotes trimmed from both ends, backslashes
// removed). Commas inside double quotes do not split.
class CsvReader {
  public:
    using Row = std::map<std::string, std::string>;

    // Reads the text resource `file`; an empty list when it is missing.
    static std::vector<Row> Read(const std::string& file);
    static std::vector<Row> Parse(const std::string& text);
};

}  // namespace qx
