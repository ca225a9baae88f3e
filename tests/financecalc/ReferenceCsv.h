#pragma once
// Reads the published reference tables (tests/data) the compiled tables are checked against.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::filesystem::path ReferenceCsvPath(const std::string& name)
{
    const char* dir = std::getenv("MDCALC_REFERENCE_DIR");
    if (dir && *dir)
        return std::filesystem::path(dir) / name;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name;
}

// The rows after the header, each split at its commas; empty lines are skipped.
inline std::vector<std::vector<std::string>> ReadReferenceCsv(const std::string& name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(ReferenceCsvPath(name));
    std::string line;
    if (!std::getline(in, line))
        return rows;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ','))
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}
