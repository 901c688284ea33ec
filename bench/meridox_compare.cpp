// Compares two builds of libmeridox call by call: how often, and by how much,
// their results differ over the same random calls. Run after a change to the
// library to see which results moved and how far:
//   meridox_compare OLD/libmeridox.so.1 NEW/libmeridox.so.1 [calls]
// Both libraries are loaded into the one process side by side (by path, so
// that the same name does not make the loader take one for the other).
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using LatLonFn = void (*)(double, double, double, double, double, double, double*, double*, double*);
using DmpuFn = void (*)(double, double, double, double, double, double, double*, double*, double*);
using MvFn = void (*)(double, double, double, double, double*, double*, double*);

struct Library {
    LatLonFn lat_lon = nullptr;
    DmpuFn dmpu = nullptr;
    MvFn mv = nullptr;
};

Library load(const char* path) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "meridox_compare: %s\n", dlerror());
        std::exit(2);
    }
    Library lib;
    lib.lat_lon = reinterpret_cast<LatLonFn>(dlsym(handle, "fnLatLon"));
    lib.dmpu = reinterpret_cast<DmpuFn>(dlsym(handle, "fnDMPU"));
    lib.mv = reinterpret_cast<MvFn>(dlsym(handle, "fnMV"));
    if (lib.lat_lon == nullptr || lib.dmpu == nullptr || lib.mv == nullptr) {
        std::fprintf(stderr, "meridox_compare: %s lacks an export\n", path);
        std::exit(2);
    }
    return lib;
}

// The differences of one result over all calls.
class Differences {
public:
    explicit Differences(std::string name) : name_(std::move(name)) {}

    void add(double old_value, double new_value) {
        ++calls_;
        if (old_value == new_value || (std::isnan(old_value) && std::isnan(new_value))) return;
        differing_.push_back(std::fabs(new_value - old_value));
    }

    void print() {
        if (differing_.empty()) {
            std::printf("  %-34s identical in all %ld calls\n", name_.c_str(), calls_);
            return;
        }
        std::sort(differing_.begin(), differing_.end());
        const double share = 100.0 * static_cast<double>(differing_.size()) / static_cast<double>(calls_);
        // Over all calls, identical ones counting as 0.
        const std::size_t middle = static_cast<std::size_t>(calls_ / 2);
        const std::size_t identical = static_cast<std::size_t>(calls_) - differing_.size();
        const double median_all = middle < identical ? 0.0 : differing_[middle - identical];
        std::printf("  %-34s %6.2f%% of calls differ; max %.3g, median of those %.3g, median of all %.3g\n",
                    name_.c_str(), share, differing_.back(), differing_[differing_.size() / 2], median_all);
    }

private:
    std::string name_;
    long calls_ = 0;
    std::vector<double> differing_;
};

struct Ellipsoid {
    double a_m, b_m;
};
constexpr Ellipsoid kEllipsoids[] = {{6378137.0, 6356752.314245}, {6378245.0, 6356863.0}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: meridox_compare OLD_LIBRARY NEW_LIBRARY [calls]\n");
        return 2;
    }
    const Library old_lib = load(argv[1]);
    const Library new_lib = load(argv[2]);
    const long calls = argc > 3 ? std::atol(argv[3]) : 1000000;

    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> latitude(-324000.0, 324000.0);
    std::uniform_real_distribution<double> longitude(-648000.0, 648000.0);
    std::uniform_real_distribution<double> azimuth(0.0, 360.0);
    std::uniform_real_distribution<double> log_length(0.0, 7.3);  // 1 m .. 20 000 km
    std::uniform_real_distribution<double> unit(-1.0, 1.0);

    std::printf("%ld random calls of each kind, both ellipsoids in turn\n", calls);

    std::printf("fnLatLon (lines of 1 m to 20 000 km):\n");
    Differences lat2("end latitude, arcseconds");
    Differences lon2("end longitude, arcseconds");
    Differences azi2("reverse azimuth, degrees");
    for (long i = 0; i < calls; ++i) {
        const Ellipsoid& e = kEllipsoids[i % 2];
        const double lat = latitude(random);
        const double lon = longitude(random);
        const double azi = azimuth(random);
        const double s = std::pow(10.0, log_length(random));
        double o[3];
        double n[3];
        old_lib.lat_lon(lat, lon, azi, s, e.a_m, e.b_m, &o[0], &o[1], &o[2]);
        new_lib.lat_lon(lat, lon, azi, s, e.a_m, e.b_m, &n[0], &n[1], &n[2]);
        lat2.add(o[0], n[0]);
        lon2.add(o[1], n[1]);
        azi2.add(o[2], n[2]);
    }
    lat2.print();
    lon2.print();
    azi2.print();

    // Random pairs over the globe, and pairs within 2 degrees of each other's
    // antipode (in whole milliarcseconds, a tenth of them exact antipodes).
    for (const bool antipodal : {false, true}) {
        std::printf("fnDMPU (%s):\n", antipodal ? "pairs within 2 degrees of the antipode" : "random pairs");
        Differences azi1("forward azimuth, degrees");
        Differences back("reverse azimuth, degrees");
        Differences s12("distance, metres");
        for (long i = 0; i < calls; ++i) {
            const Ellipsoid& e = kEllipsoids[i % 2];
            double lat1 = latitude(random);
            double lon1 = longitude(random);
            double lat2_arcsec = latitude(random);
            double lon2_arcsec = longitude(random);
            if (antipodal) {
                lat1 = std::round(lat1 * 1e3) / 1e3;
                lon1 = std::round(lon1 * 1e3) / 1e3;
                const bool exact = i % 10 == 0;
                lat2_arcsec = -lat1 + (exact ? 0.0 : std::round(7200e3 * unit(random)) / 1e3);
                lon2_arcsec = lon1 + 648000.0 + (exact ? 0.0 : std::round(7200e3 * unit(random)) / 1e3);
                if (std::fabs(lat2_arcsec) > 324000.0) lat2_arcsec = -lat1;
            }
            double o[3];
            double n[3];
            old_lib.dmpu(lat1, lon1, lat2_arcsec, lon2_arcsec, e.a_m, e.b_m, &o[0], &o[1], &o[2]);
            new_lib.dmpu(lat1, lon1, lat2_arcsec, lon2_arcsec, e.a_m, e.b_m, &n[0], &n[1], &n[2]);
            azi1.add(o[0], n[0]);
            back.add(o[1], n[1]);
            s12.add(o[2], n[2]);
        }
        azi1.print();
        back.print();
        s12.print();
    }

    std::printf("fnMV (random points):\n");
    Differences dip("dip, degrees");
    Differences decl("declination, degrees");
    Differences h("horizontal intensity, nT");
    for (long i = 0; i < calls; ++i) {
        const Ellipsoid& e = kEllipsoids[i % 2];
        const double lat = latitude(random);
        const double lon = longitude(random);
        double o[3];
        double n[3];
        old_lib.mv(lat, lon, e.a_m, e.b_m, &o[0], &o[1], &o[2]);
        new_lib.mv(lat, lon, e.a_m, e.b_m, &n[0], &n[1], &n[2]);
        dip.add(o[0], n[0]);
        decl.add(o[1], n[1]);
        h.add(o[2], n[2]);
    }
    dip.print();
    decl.print();
    h.print();
    return 0;
}
