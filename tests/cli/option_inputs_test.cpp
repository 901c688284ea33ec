#include "cli/option_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch_fields.h"
#include "tasks/task_table.h"

namespace orvanta::cli {
namespace {

// A field's text with its hemisphere letter where it has one: south and
// west for point 1, so that no default hides a lost choice.
std::string FieldText(TBatchField field) {
    switch (field) {
        case TBatchField::Lat1: return "S5545.50";
        case TBatchField::Lon1: return "03737.00з";
        case TBatchField::Lat2: return "5955N";
        case TBatchField::Lon2: return "E03019";
        case TBatchField::Azimuth: return "45°30'";
        case TBatchField::Angle: return "3.5";
        case TBatchField::Distance: return "12.5";
        case TBatchField::Distance2: return "300";
    }
    return {};
}

// The option that gives a field on the command line.
const char* OptionOf(TBatchField field) {
    switch (field) {
        case TBatchField::Lat1:
        case TBatchField::Lon1: return "--point1";
        case TBatchField::Lat2:
        case TBatchField::Lon2: return "--point2";
        case TBatchField::Azimuth: return "--azimuth";
        case TBatchField::Angle: return "--angle";
        case TBatchField::Distance: return "--distance";
        case TBatchField::Distance2: return "--distance2";
    }
    return "";
}

// The settings of a run that are no batch field, each where the task reads it.
std::vector<std::string> SettingArgs(int task) {
    std::vector<std::string> args{std::to_string(task), "--ellipsoid", "wgs84", "--format", "2", "--latin"};
    const TTaskInputs& reads = TaskFacts(task).inputs;
    if (reads.azimuth) args.insert(args.end(), {"--azimuth-ref", "true"});
    if (reads.angleRef) args.insert(args.end(), {"--angle-ref", "mag"});
    if (reads.distance) args.insert(args.end(), {"--unit", "nm"});
    if (reads.distance2) args.insert(args.end(), {"--unit2", "ft"});
    if (reads.takeoff) args.emplace_back("--takeoff");
    return args;
}

TCliOptions Parsed(const std::vector<std::string>& args) {
    TCliOptions options;
    TUsageError error;
    EXPECT_TRUE(ParseCliArgs(args, options, error)) << error.english;
    EXPECT_TRUE(CheckTaskInputs(options, error)) << error.english;
    return options;
}

// A case given as options and the same case as a line of a batch: the run
// gets the same inputs either way, in every task.
TEST(RunInputsOf, ABatchLineGivesWhatTheSameOptionsGive) {
    for (int task = 1; IsTaskNumber(task); ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        std::vector<std::string> withOptions = SettingArgs(task);
        std::vector<std::string> fields;
        for (const TBatchField field : BatchFields(task)) {
            fields.push_back(FieldText(field));
            // A point's option takes its latitude and longitude together.
            if (field != TBatchField::Lon1 && field != TBatchField::Lon2) withOptions.emplace_back(OptionOf(field));
            withOptions.push_back(FieldText(field));
        }
        std::vector<std::string> withBatch = SettingArgs(task);
        withBatch.insert(withBatch.end(), {"--batch", "-"});

        TRunInputs fromLine = RunInputsOf(Parsed(withBatch));
        TLineFault fault;
        ASSERT_TRUE(ApplyBatchFields(fields, fromLine, fault)) << fault.reason;
        const TRunInputs fromOptions = RunInputsOf(Parsed(withOptions));
        EXPECT_TRUE(fromLine == fromOptions);
        // Not equal by being empty: the line's entries and the settings arrived.
        EXPECT_EQ(fromOptions.point1, (TPointEntry{"5545.50", 1, "03737.00", 0}));
        EXPECT_EQ(fromOptions.ellipsoid, TEllipsoidChoice::Wgs84);
        EXPECT_EQ(fromOptions.angleHasDirection, TaskFacts(task).inputs.angleRef);
    }
}

}  // namespace
}  // namespace orvanta::cli
