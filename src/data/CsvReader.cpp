/*
 * Turns a CSV text into rows keyed by the column names of its first line. Parse splits the text
 * into lines, then each line into fields, and cleans the values but not the header names. Lines
 * are split before quotes are considered, so a quoted field cannot span two lines.
 */
#include "data/CsvReader.h"

#include <algorithm>

#include "platform/Services.h"

namespace qx {

namespace {

// Lines end at "\r\n", "\n\r", "\n" or "\r", whichever comes first.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        char pair = c == '\n' ? '\r' : '\n';
        if (i + 1 < text.size() && text[i + 1] == pair) ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    lines.push_back(std::move(line));
    return lines;
}

// A comma splits when an even number of quotes follows it on the line, so
// commas inside a quoted field stay in the field.
std::vector<std::string> SplitFields(const std::string& line) {
    // Entry i counts the quotes from i to the end of the line, and the extra last entry is 0. In
    // x,"a,b" the first comma has two quotes after it and splits; the second has one and stays in
    // the field.
    std::vector<std::size_t> quotesAfter(line.size() + 1, 0);
    for (std::size_t i = line.size(); i-- > 0;) {
        quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
    }
    std::vector<std::string> fields;
    std::string field;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += line[i];
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

std::string CleanField(const std::string& field) {
    auto first = field.find_first_not_of('"');
    // A field of nothing but quotes is empty.
    if (first == std::string::npos) return "";
    auto last = field.find_last_not_of('"');
    std::string clean = field.substr(first, last - first + 1);
    // Outer quotes are gone by now and inner ones stay, so "say \"hi\"" loses its outer quotes,
    // the last inner one next to them, and its backslashes, giving say "hi.
    clean.erase(std::remove(clean.begin(), clean.end(), '\\'), clean.end());
    return clean;
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Read(const std::string& file) {
    auto text = platform::Services::resources().LoadText(file);
    if (!text) return {};
    return Parse(*text);
}

std::vector<CsvReader::Row> CsvReader::Parse(const std::string& text) {
    auto lines = SplitLines(text);
    if (lines.size() <= 1) return {};
    auto header = SplitFields(lines[0]);
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto fields = SplitFields(lines[i]);
        // Skips blank lines, the empty line left after a final line break, and rows whose first
        // field is empty.
        if (fields.empty() || fields[0].empty()) continue;
        Row row;
        // Fields beyond the header are dropped, and a short line leaves its missing columns
        // without a key.
        for (std::size_t column = 0; column < header.size() && column < fields.size(); ++column) {
            row[header[column]] = CleanField(fields[column]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qx
