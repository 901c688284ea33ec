// Reads the route files of the tests from the folder «маршруты» inside the
// folder given as the only argument (their paths made here in UTF-8, as the
// programs take paths on every system) and prints the files the program
// writes from each in every writable format, then the messages of a few
// damaged files, so that the Windows build (libxml2 cross-built, run under
// Wine) can be compared with this Linux build byte for byte.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "routes/route_files.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace orvanta;
using namespace orvanta::routes;

void PrintError(const TRouteFileError& error) {
    std::printf("error at line %d\n%s\n%s\n", error.line, error.english.c_str(), error.russian.c_str());
}

void PrintWritten(const TRoute& route, const std::string& path) {
    TRouteWriteOptions options;
    options.date = fieldmodels::TCalendarDate{2026, 6, 1};
    for (const TRouteFormat format : {TRouteFormat::Gpx, TRouteFormat::Fpl, TRouteFormat::Fms, TRouteFormat::Csv}) {
        const std::string name = path + std::string(RouteFormatExtension(format));
        const TRouteWriting writing = WriteRouteText(route, format, TRouteFrame::Wgs84, options, name);
        std::printf("--- %s as %s\n", path.c_str(), std::string(RouteFormatName(format)).c_str());
        if (!writing.text) {
            PrintError(writing.error);
            continue;
        }
        std::fwrite(writing.text->data(), 1, writing.text->size(), stdout);
        // The written text read back: the point count it gives.
        const TRouteReading again = ReadRouteText(*writing.text, format, name, TRouteFrame::Wgs84);
        if (again.route) {
            std::printf("--- read back: %zu points\n", again.route->points.size());
        } else {
            PrintError(again.error);
        }
    }
}

struct TDamagedFile {
    std::string_view name;
    TRouteFormat format;
    std::string_view bytes;
};

// Files libxml2 refuses, and one it reads whose values are wrong.
constexpr TDamagedFile kDamagedFiles[] = {
    {"unclosed.gpx", TRouteFormat::Gpx,
     "<?xml version=\"1.0\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\">\n"
     "<rte><rtept lat=\"1\" lon=\"2\">\n</rte></gpx>\n"},
    {"latitude.gpx", TRouteFormat::Gpx,
     "<?xml version=\"1.0\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\">\n"
     "<rte>\n<rtept lat=\"95\" lon=\"2\"/>\n<rtept lat=\"1\" lon=\"3\"/>\n</rte></gpx>\n"},
    {"other-root.fpl", TRouteFormat::Fpl, "<?xml version=\"1.0\"?>\n<plan/>\n"},
    {"latin1.lnmpln", TRouteFormat::Lnmpln,
     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<LittleNavmap><Flightplan>\n"
     "<Waypoints>\n<Waypoint><Name>Caf\xe9</Name><Pos Lon=\"37.5\" Lat=\"55.5\"/></Waypoint>\n"
     "<Waypoint><Name>B</Name><Pos Lon=\"38\" Lat=\"56\"/></Waypoint>\n</Waypoints>\n"
     "</Flightplan></LittleNavmap>\n"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: route_files_print FOLDER\n");
        return 2;
    }
#ifdef _WIN32
    // The bytes as they are, no "\r" put before each "\n": as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    for (const char* name : {"equator.gpx", "sochi.fpl", "kamchatka.fms", "chukotka.lnmpln"}) {
        const std::string path = std::string(argv[1]) + "/маршруты/" + name;
        const TRouteReading reading = ReadRouteFile(path, std::nullopt, TRouteFrame::Wgs84);
        std::printf("=== %s\n", path.c_str());
        if (!reading.route) {
            PrintError(reading.error);
            continue;
        }
        std::printf("%s: %zu points\n", reading.route->name.c_str(), reading.route->points.size());
        PrintWritten(*reading.route, path);
    }
    for (const TDamagedFile& file : kDamagedFiles) {
        const TRouteReading reading =
            ReadRouteText(file.bytes, file.format, std::string(file.name), TRouteFrame::Wgs84);
        std::printf("=== %s\n", std::string(file.name).c_str());
        if (reading.route) {
            std::printf("%s: %zu points\n", reading.route->name.c_str(), reading.route->points.size());
            PrintWritten(*reading.route, std::string(file.name));
        } else {
            PrintError(reading.error);
        }
    }
    return 0;
}
