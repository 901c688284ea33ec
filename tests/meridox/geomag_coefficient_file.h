// Reads the main-field coefficient list (rows "entry n m g h", # comments)
// that the library's compiled-in table is generated from.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {

struct GaussCoefficient {
    int entry;
    int n;
    int m;
    double g_nT;
    double h_nT;
};

inline std::vector<GaussCoefficient> read_coefficient_file(const std::string& path) {
    std::vector<GaussCoefficient> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.find('#') != std::string::npos) continue;
        std::istringstream fields(line);
        GaussCoefficient c{};
        if (fields >> c.entry >> c.n >> c.m >> c.g_nT >> c.h_nT) rows.push_back(c);
    }
    return rows;
}

}  // namespace orvanta::test
