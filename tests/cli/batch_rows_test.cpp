// Batch lines of every task: the longest texts the window's edits take,
// and CSV rows that keep to their header whatever became of the case.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_fields.h"
#include "cli/batch_run.h"
#include "tasks/task_table.h"

namespace orvanta::cli {
namespace {

// A text each field of a case takes (the values need not compute).
std::string GoodText(TBatchField field) {
    switch (field) {
        case TBatchField::Lat1: return "5545.50N";
        case TBatchField::Lon1: return "03737E";
        case TBatchField::Lat2: return "5955N";
        case TBatchField::Lon2: return "03019E";
        case TBatchField::Azimuth: return "45";
        case TBatchField::Angle: return "3";
        case TBatchField::Distance: return "1000";
        case TBatchField::Distance2: return "300";
    }
    return {};
}

std::vector<std::string> GoodFields(int task) {
    std::vector<std::string> fields;
    for (const TBatchField field : BatchFields(task)) fields.push_back(GoodText(field));
    return fields;
}

// `count` characters, the last one a two-byte letter: the limit counts characters, not bytes.
std::string TextOfChars(std::size_t count) { return std::string(count - 1, '1') + "в"; }

// Angles take 14 characters and distances 9, as the window's edits do: the
// limit is accepted and one more is refused, naming the field.
TEST(BatchFieldLimits, AnglesTake14CharactersAndDistances9InEveryTask) {
    struct TLimit {
        TBatchField field;
        std::size_t maxChars;
    };
    const TLimit limits[] = {
        {TBatchField::Azimuth, 14}, {TBatchField::Angle, 14}, {TBatchField::Distance, 9}, {TBatchField::Distance2, 9}};
    int checked = 0;
    for (int task = 1; IsTaskNumber(task); ++task) {
        const std::vector<TBatchField> order = BatchFields(task);
        for (std::size_t k = 0; k < order.size(); ++k) {
            for (const TLimit& limit : limits) {
                if (order[k] != limit.field) continue;
                SCOPED_TRACE("task " + std::to_string(task) + ", field " + std::to_string(k + 1));
                std::vector<std::string> fields = GoodFields(task);
                TRunInputs inputs;
                inputs.task = task;
                TLineFault fault;
                fields[k] = TextOfChars(limit.maxChars);
                EXPECT_TRUE(ApplyBatchFields(fields, inputs, fault)) << fault.reason;
                fields[k] = TextOfChars(limit.maxChars + 1);
                fault = {};
                EXPECT_FALSE(ApplyBatchFields(fields, inputs, fault));
                EXPECT_EQ(fault.fieldNumber, k + 1);
                EXPECT_EQ(fault.fieldName, BatchFieldName(order[k]).russian);
                EXPECT_EQ(fault.reason, "не более " + std::to_string(limit.maxChars) + " символов (как в поле окна)");
                ++checked;
            }
        }
    }
    // Tasks 3, 6, 7, 9 and 10 have angles, tasks 3 to 9 distances.
    EXPECT_EQ(checked, 17);
}

// The fields of a CSV row; a field in quotes may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Every way a case can end in every task, in CSV: each row has exactly the
// header's fields, so that a table program keeps the columns in line.
TEST(BatchCsv, EveryRowHasTheFieldsOfItsHeader) {
    for (int task = 1; IsTaskNumber(task); ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const std::vector<std::string> good = GoodFields(task);
        std::string joined;
        for (const std::string& field : good) joined += (joined.empty() ? "" : ",") + field;
        std::string lines = joined + "\n";                                       // computes or stops in the run
        lines += joined + ",1\n";                                                // a field too many
        lines += joined.substr(0, joined.rfind(',')) + "\n";                     // a field short
        lines += "\"" + good[0] + ",\"" + joined.substr(good[0].size()) + "\n";  // a comma in a quoted field
        lines += "x" + joined + "\n";                                            // a bad latitude: the run stops
        lines += joined + "\"\n";                                                // a quote glued to a field
        lines += std::string(kMaxBatchLineBytes + 10, '1') + "\n";               // a line too long
        TCliOptions options;
        options.task = task;
        options.output = TOutputMode::Csv;
        std::istringstream in(lines);
        std::ostringstream out;
        std::ostringstream err;
        const TBatchTotals totals = RunBatch(in, options, out, err);
        EXPECT_EQ(totals.cases, 7);
        EXPECT_GE(totals.failed, 6);

        std::istringstream rows(out.str());
        std::string header;
        ASSERT_TRUE(std::getline(rows, header));
        const std::size_t columns = CsvFields(header).size();
        int count = 0;
        for (std::string row; std::getline(rows, row); ++count) {
            EXPECT_EQ(CsvFields(row).size(), columns) << row;
        }
        EXPECT_EQ(count, 7);
    }
}

}  // namespace
}  // namespace orvanta::cli
