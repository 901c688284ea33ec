// The main-field evaluation carried out literally step by step (zero-filled
// 20 × 20 tables, three powers per entry), as the yardstick for the
// library's faster arrangement of the same arithmetic.
#ifndef TESTS_MERIDOX_GEOMAG_STEPWISE_H
#define TESTS_MERIDOX_GEOMAG_STEPWISE_H

#include <vector>

#include "geomag_coefficient_file.h"

namespace orvanta::test {

struct MagneticElements {
    double dip_deg;
    double decl_deg;
    double h_nT;
};

MagneticElements stepwise_field(const std::vector<GaussCoefficient>& table, double lat_arcsec,
                                double lon_arcsec, double a_m, double b_m);

}  // namespace orvanta::test

#endif
