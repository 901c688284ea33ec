// The isogons subcommand's table, in a build with the declination charts.
#include <gtest/gtest.h>

#include "cli/isogons/isogons_request.h"
#include "option_table_checks.h"

namespace orvanta::cli::isogons {
namespace {

TEST(IsogonsOptionTable, HelpListsEveryRowAndTheReaderKnowsThem) {
    testing::ExpectHelpListsTheRows(IsogonsOptionTable(), IsogonsHelpText(), "isogons");
    testing::ExpectRowsAreSound(IsogonsOptionTable(), "isogons");
    testing::ExpectReaderKnowsTheHelpsOptions(
        IsogonsHelpText(),
        [](const std::string& option) {
            TIsogonsRequest request;
            TUsageError error;
            return ReadIsogonsRequest({option}, request, error) ? "" : error.english;
        },
        "isogons");
}

}  // namespace
}  // namespace orvanta::cli::isogons
