// The file's own name taken from a UTF-8 path, bytes unchanged.
#include <gtest/gtest.h>

#include <string>

#include "files/file_name.h"

namespace orvanta::files {
namespace {

TEST(FileNameTest, NameAfterTheLastFolder) {
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {"wmm2025.cof", "wmm2025.cof"},
        {"/home/пётр/модели/ВММ 2025.cof", "ВММ 2025.cof"},
        {"модели/igrf14.shc", "igrf14.shc"},
        {"папка/", ""},
        {"/", ""},
        {"", ""},
#ifdef _WIN32
        {"C:\\Users\\Пётр\\ВММ 2025.cof", "ВММ 2025.cof"},
#else
        {"a\\b.cof", "a\\b.cof"},
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace orvanta::files
